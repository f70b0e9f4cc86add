/*
 * Sends each code point as a press and a release straight to the widget, so a character outside
 * the basic plane arrives as one key, not as two surrogates.
 */
#include "support/ui/Teclado.h"

#include <QApplication>
#include <QKeyEvent>
#include <QWidget>

void digitar(QWidget* alvo, const QString& texto) {
    for (const char32_t caractere : texto.toUcs4()) {
        const QString tecla = QString::fromUcs4(&caractere, 1);
        QKeyEvent pressionada(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, tecla);
        QApplication::sendEvent(alvo, &pressionada);
        QKeyEvent solta(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, tecla);
        QApplication::sendEvent(alvo, &solta);
    }
}
