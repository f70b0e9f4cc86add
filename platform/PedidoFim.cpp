#include "platform/PedidoFim.h"

#include <QCoreApplication>
#include <QMetaObject>

namespace {
bool fimSolicitado = false;
}

bool FimSolicitado() {
    return fimSolicitado;
}

void SolicitarFim() {
    fimSolicitado = true;
    // QCoreApplication::exit() ends every event loop of the thread, nested modal loops included.
    QMetaObject::invokeMethod(
        QCoreApplication::instance(), [] { QCoreApplication::exit(0); }, Qt::QueuedConnection);
}
