/*
 * Passes requests for message and confirmation boxes to the one Caixas object installed, or logs a
 * warning when there is none.
 */
#include "app/ui/Caixas.h"

#include <QLoggingCategory>
#include <utility>

Q_LOGGING_CATEGORY(lcCaixas, "sentinax.caixas")

namespace {

Caixas* instaladas = nullptr;

} // namespace

// Returns the object replaced, so a caller can put it back; null uninstalls. Ownership stays with
// the caller.
Caixas* instalarCaixas(Caixas* caixas) {
    return std::exchange(instaladas, caixas);
}

void mostrarCaixaMensagem(const QString& titulo, const QString& mensagem) {
    if (instaladas)
        instaladas->mostrarMensagem(titulo, mensagem);
    else
        qCWarning(lcCaixas) << "no boxes to show" << titulo << mensagem;
}

bool mostrarCaixaConfirmacao(const QString& titulo, const QString& mensagem) {
    if (instaladas)
        return instaladas->mostrarConfirmacao(titulo, mensagem);
    qCWarning(lcCaixas) << "no boxes to ask" << titulo << mensagem;
    // With nobody to ask, the answer is no.
    return false;
}
