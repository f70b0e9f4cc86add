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
// One of the boxes' picture buttons, named nome, at lugar; a screen reader reads it as
// nomeAcessivel, what its picture shows or does.
FlatImageButton* criarBotao(QDialog& caixa, const QString& figura, const char* nome,
                            const QRect& lugar, const QString& nomeAcessivel,
                            const QString& dica = {});
// The box's title and text, shown and read by a screen reader as the dialog's name and
// description.
struct Textos {
    QLabel& lblTitulo;
    QLabel& lblMensagem;
};
void preencher(QDialog& caixa, Textos rotulos, const QString& titulo, const QString& mensagem);

} // namespace layoutCaixa
