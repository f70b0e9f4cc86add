/*
 * Builds the common parts of the borderless dialog boxes and fills in their texts. prepararJanela
 * has to come first: its background picture covers the whole window, and Qt stacks later siblings
 * above earlier ones, so labels and buttons created afterwards stay visible. Every widget made
 * here is a child of the dialog, which deletes it, so callers must not delete the returned
 * pointers.
 */
#include "app/ui/LayoutCaixa.h"

#include "platform/Fonts.h"
#include "platform/widgets/FlatImageButton.h"
#include "platform/widgets/Pictures.h"

#include <QApplication>
#include <QDialog>
#include <QLabel>

namespace layoutCaixa {

namespace {

QLabel* criarRotulo(QDialog& caixa, const QRect& lugar, const QFont& fonte, bool quebraLinhas,
                    const char* nome) {
    auto* rotulo = new QLabel(&caixa);
    rotulo->setObjectName(nome);
    rotulo->setGeometry(lugar);
    rotulo->setFont(fonte);
    rotulo->setWordWrap(quebraLinhas);
    rotulo->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // With automatic format detection, a message holding HTML tags would be rendered as rich text;
    // plain text shows the tags literally.
    rotulo->setTextFormat(Qt::PlainText);
    QPalette paleta = rotulo->palette();
    paleta.setColor(QPalette::WindowText, darkTextColour());
    rotulo->setPalette(paleta);
    return rotulo;
}

} // namespace

void prepararJanela(QDialog& caixa) {
    // Changing window flags hides a widget that is already visible, so this belongs before the
    // dialog is shown.
    caixa.setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    caixa.setFixedSize(largura, altura);
    caixa.setWindowTitle(QApplication::applicationName());
    caixa.setModal(true);
    auto* fundo = new PictureBox(&caixa, ":/resources/caixa_fundo.svg");
    fundo->setObjectName("imgFundo");
    fundo->setGeometry(0, 0, largura, altura);
}

QLabel* criarTitulo(QDialog& caixa, const QRect& lugar) {
    return criarRotulo(caixa, lugar, pixelFont("Tahoma", 12, true), false, "lblTitulo");
}

QLabel* criarMensagem(QDialog& caixa, const QRect& lugar) {
    return criarRotulo(caixa, lugar, pixelFont("Verdana", 11), true, "lblMensagem");
}

FlatImageButton* criarBotao(QDialog& caixa, const QString& figura, const char* nome,
                            const QRect& lugar, const QString& nomeAcessivel, const QString& dica) {
    auto* botao = new FlatImageButton(&caixa, figura);
    botao->setObjectName(nome);
    botao->setGeometry(lugar);
    botao->setToolTip(dica);
    botao->setAccessibleName(nomeAcessivel);
    return botao;
}

// Textos holds references, so passing it by value copies no label; both labels must still exist
// during the call.
void preencher(QDialog& caixa, Textos rotulos, const QString& titulo, const QString& mensagem) {
    rotulos.lblTitulo.setText(titulo);
    rotulos.lblMensagem.setText(mensagem);
    // Frameless, so the title shows only where the desktop lists windows and to screen readers.
    caixa.setWindowTitle(titulo);
    caixa.setAccessibleDescription(mensagem);
}

} // namespace layoutCaixa
