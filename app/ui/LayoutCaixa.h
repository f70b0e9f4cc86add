#pragma once

#include <QRect>
#include <QString>

class FlatImageButton;
class QDialog;
class QLabel;

// What the message and confirmation boxes share: the borderless, fixed 372 x 222 window, its
// background and its two fixed-size, clipped labels.
namespace layoutCaixa {

constexpr int largura = 372;
constexpr int altura = 222;

// Sizes the window and lays its background picture imgFundo under everything.
void prepararJanela(QDialog& caixa);
QLabel* criarTitulo(QDialog& caixa, const QRect& lugar);
QLabel* criarMensagem(QDialog& caixa, const QRect& lugar);
// One of the boxes' picture buttons, named nome, at lugar.
FlatImageButton* criarBotao(QDialog& caixa, const QString& figura, const char* nome,
                            const QRect& lugar, const QString& dica = {});

} // namespace layoutCaixa
