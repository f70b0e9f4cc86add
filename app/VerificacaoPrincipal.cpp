/*
 * Asks the service for publications, turns the answer and the page's preferences into one
 * decision, then applies it: link, panel, and finally an alert, the site or nothing. The answer is
 * used as soon as the call returns, so the handler that started the check waits for it.
 */
#include "app/TfrmClienteQuarixAlerta.h"
#include "appearance/ui/PaginaNotificacoes.h"
#include "appearance/ui/PaginaPersonalizar.h"
#include "check/AbrirSite.h"
#include "check/ConsultaPublicacoes.h"
#include "check/DecisaoExibicao.h"
#include "check/ui/JanelaAlerta.h"

#include <QLabel>

// One publication check: the answer for the stored account, shown as the notifications page asks.

void TfrmClienteQuarixAlerta::MensagemRead() {
    const auto retorno = ConsultarPublicacoes(rede_.servico());
    // Without an answer the panel keeps its last content and the pages are not built.
    if (!retorno)
        return;
    const Paginas& paginas = this->paginas();
    // Decided before anything on screen changes, so that an unusable time leaves it all as it was.
    const std::optional<Exibicao> exibicao =
        DecidirExibicao(*retorno, paginas.notificacoes->preferencias());
    if (!exibicao)
        return;

    lblAbrirSiteQuarix->setVisible(exibicao->mostrarLink);
    if (exibicao->painel)
        mostrarPainel(*exibicao->painel);
    switch (exibicao->acao) {
    case Exibicao::Acao::Nenhuma:
        break;
    case Exibicao::Acao::Alerta:
        // The panel is dereferenced without a test here: a decision for Alerta must always come
        // with one.
        JanelaAlerta::Criar({exibicao->painel->contagem, paginas.personalizar->valores().cor,
                             exibicao->duracaoMs, paginas.personalizar->EfeitoEscolhido(),
                             exibicao->mostrarLink, pendencia_});
        break;
    case Exibicao::Acao::AbrirSite:
        // The pending state ends only when the site was opened; otherwise the publications stay
        // marked.
        if (AbrirSiteDaConta())
            pendencia_->Encerrar();
        break;
    }
}

void TfrmClienteQuarixAlerta::mostrarPainel(const MensagemDividida& mensagem) {
    lblPubNaoVisualizadas->setText(mensagem.contagem);
    lblPubNaoVisualizadas->adjustSize();
    lblDataPub->setText(mensagem.data);
    lblDataPub->adjustSize();
    lblAbrirSiteQuarix->adjustSize();
    // The link sits 5 pixels after the count, so the count must be resized first: at x 10 with
    // width 120, the link goes to 135.
    lblAbrirSiteQuarix->move(lblPubNaoVisualizadas->x() + lblPubNaoVisualizadas->width() + 5,
                             lblAbrirSiteQuarix->y());
    pnlDescricao->show();
    repaint();
}
