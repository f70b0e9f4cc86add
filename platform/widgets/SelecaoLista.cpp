/*
 * Blocks the combo box's signals just while the index is set; findText() gives -1 for no match,
 * which clears the choice.
 */
#include "platform/widgets/SelecaoLista.h"

#include <QComboBox>
#include <QSignalBlocker>

void escolherEntradaPorTexto(QComboBox& lista, const QString& texto) {
    escolherEntrada(lista, texto.isEmpty() ? -1 : lista.findText(texto, Qt::MatchFixedString));
}

void escolherEntrada(QComboBox& lista, int indice) {
    const QSignalBlocker semReacoes(lista);
    lista.setCurrentIndex(indice);
}
