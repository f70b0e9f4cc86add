#include "platform/widgets/DefinidoPeloEscritorio.h"

#include <QApplication>
#include <QPalette>
#include <QWidget>

void mostrarDefinidoPeloEscritorio(std::initializer_list<QWidget*> controles) {
    for (QWidget* controle : controles) {
        controle->setEnabled(false);
        controle->setToolTip("Definido pelo escritório");
        // The pages paint their texts one colour in every state: a locked caption is greyed as
        // the desktop greys a disabled one.
        QPalette paleta = controle->palette();
        for (const QPalette::ColorRole papel : {QPalette::WindowText, QPalette::ButtonText})
            paleta.setColor(QPalette::Disabled, papel,
                            QApplication::palette().color(QPalette::Disabled, papel));
        controle->setPalette(paleta);
    }
}
