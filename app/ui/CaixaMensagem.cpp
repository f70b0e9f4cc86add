#include "app/ui/CaixaMensagem.h"

#include "app/ui/LayoutCaixa.h"
#include "platform/widgets/CentrarNaTela.h"
#include "platform/widgets/FlatImageButton.h"

#include <QKeyEvent>
#include <QLabel>
#include <memory>

void CaixaMensagem::mostrar(const QString& titulo, const QString& mensagem) {
    // Each call owns its own box: a box opened by a timer while another is shown lives and dies
    // independently of it.
    auto caixa = std::make_unique<CaixaMensagem>();
    layoutCaixa::preencher(*caixa, {*caixa->lblTitulo, *caixa->lblMensagem}, titulo, mensagem);
    centrarNaTela(*caixa);
    caixa->exec();
}

CaixaMensagem::CaixaMensagem(QWidget* parent) : QDialog(parent) {
    setObjectName("TfrmCaixaMensagem");
    layoutCaixa::prepararJanela(*this);
    QPalette paleta = palette();
    paleta.setColor(QPalette::Window, Qt::white);
    setPalette(paleta);
    lblTitulo = layoutCaixa::criarTitulo(*this, QRect(30, 54, 322, 14));
    lblMensagem = layoutCaixa::criarMensagem(*this, QRect(30, 84, 322, 50));

    btnFechar = layoutCaixa::criarBotao(*this, ":/resources/botao_ok.svg", "btnFechar",
                                        QRect(159, 175, 53, 30), "OK", "Fechar");

    btnFecharPrincipal =
        layoutCaixa::criarBotao(*this, ":/resources/botao_fechar.svg", "btnFecharPrincipal",
                                QRect(336, 10, 29, 23), "Fechar", "Fechar");

    connect(btnFechar, &QAbstractButton::clicked, this, &QDialog::reject);
    connect(btnFecharPrincipal, &QAbstractButton::clicked, this, &QDialog::reject);
}

void CaixaMensagem::keyPressEvent(QKeyEvent* event) {
    // Escape closes; Enter and every other key do nothing here.
    if (event->key() == Qt::Key_Escape)
        reject();
    else
        event->ignore();
}
