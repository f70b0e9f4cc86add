/*
 * Asks a yes/no question in a modal box and returns the answer. The static perguntar builds a
 * fresh box, fills its two labels, centres it and blocks in exec until one of the buttons or
 * Escape ends it. The constructor only lays out the controls and ties each button to accept or
 * reject.
 */
#include "app/ui/CaixaConfirmacao.h"

#include "app/ui/LayoutCaixa.h"
#include "platform/widgets/CentrarNaTela.h"
#include "platform/widgets/FlatImageButton.h"

#include <QLabel>
#include <memory>

bool CaixaConfirmacao::perguntar(const QString& titulo, const QString& mensagem) {
    auto caixa = std::make_unique<CaixaConfirmacao>();
    layoutCaixa::preencher(*caixa, {*caixa->lblTitulo, *caixa->lblMensagem}, titulo, mensagem);
    centrarNaTela(*caixa);
    // Only btnSim leads to accept, so every other way out counts as no. The unique_ptr destroys
    // the box on return.
    return caixa->exec() == QDialog::Accepted;
}

CaixaConfirmacao::CaixaConfirmacao(QWidget* parent) : QDialog(parent) {
    setObjectName("TfrmCaixaConfirmacao");
    layoutCaixa::prepararJanela(*this);
    lblTitulo = layoutCaixa::criarTitulo(*this, QRect(23, 51, 322, 14));
    lblMensagem = layoutCaixa::criarMensagem(*this, QRect(23, 90, 322, 50));

    btnNao = layoutCaixa::criarBotao(*this, ":/resources/botao_nao.svg", "btnNao",
                                     QRect(131, 175, 53, 30), "Não", "Não");

    btnSim = layoutCaixa::criarBotao(*this, ":/resources/botao_sim.svg", "btnSim",
                                     QRect(188, 175, 53, 30), "Sim", "Sim");

    btnFechar = layoutCaixa::criarBotao(*this, ":/resources/botao_fechar.svg", "btnFechar",
                                        QRect(338, 9, 29, 23), "Fechar");

    connect(btnSim, &QAbstractButton::clicked, this, &QDialog::accept);
    connect(btnNao, &QAbstractButton::clicked, this, &QDialog::reject);
    connect(btnFechar, &QAbstractButton::clicked, this, &QDialog::reject);
}
