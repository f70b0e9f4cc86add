/*
 * Moves a window so that its middle falls on the primary screen's, going by its current size;
 * without a screen it stays put.
 */
#include "platform/widgets/CentrarNaTela.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

void centrarNaTela(QWidget& janela, AreaDaTela area) {
    const QScreen* tela = QGuiApplication::primaryScreen();
    if (!tela)
        return;
    QRect lugar(QPoint(0, 0), janela.size());
    lugar.moveCenter(
        (area == AreaDaTela::Livre ? tela->availableGeometry() : tela->geometry()).center());
    janela.move(lugar.topLeft());
}
