#include "platform/widgets/DefinidoPeloEscritorio.h"

#include <QWidget>

void mostrarDefinidoPeloEscritorio(std::initializer_list<QWidget*> controles) {
    for (QWidget* controle : controles) {
        controle->setEnabled(false);
        controle->setToolTip("Definido pelo escritório");
    }
}
