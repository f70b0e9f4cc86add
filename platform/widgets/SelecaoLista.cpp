#include "platform/widgets/SelecaoLista.h"

#include <QComboBox>
#include <QSignalBlocker>

void escolherEntradaPorTexto(QComboBox& lista, const QString& texto) {
    const QSignalBlocker semReacoes(lista);
    lista.setCurrentIndex(texto.isEmpty() ? -1 : lista.findText(texto, Qt::MatchFixedString));
}
