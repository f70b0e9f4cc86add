#include "app/ClienteSentinax.h"
#include "app/ui/JanelaPrincipal.h"
#include "appearance/TabelasAlerta.h"
#include "check/AbrirSite.h"
#include "check/ConsultaPublicacoes.h"
#include "check/DecisaoExibicao.h"
#include "platform/BackgroundWork.h"

#include <QPointer>

// One publication check, shown as the notifications page asks, and the ways to the publications
// on the site.

void ClienteSentinax::verificarPublicacoes(MotivoVerificacao motivo,
                                           const std::function<void()>& antesDeEnviar) {
    if (verificando_) {
        registrarVerificacaoDescartada(motivo);
        return;
    }
    const ContaConsultada conta = lerContaConsultada(arquivo_);
    if (conta.acesso.senhaBloqueada) {
        PublicacoesConsultadas naoEnviada;
        naoEnviada.situacao = PublicacoesConsultadas::Situacao::SenhaIlegivel;
        registrarVerificacao(motivo, naoEnviada);
        mostrarConsulta(naoEnviada, {}, {});
        Q_EMIT verificacaoConcluida();
        return;
    }
    if (antesDeEnviar)
        antesDeEnviar();
    verificando_ = true;
    runInBackground(
        trabalhos_, this,
        [servico = rede_.servico(), conta] { return consultarPublicacoes(servico, conta); },
        [this, motivo, aviso = emVigor_.notificacoes,
         aparencia = emVigor_.personalizacao](const PublicacoesConsultadas& consulta) {
            // Free before the answer's boxes: a check due while one is open runs, as it may.
            verificando_ = false;
            registrarVerificacao(motivo, consulta);
            if (encerrado_)
                return;
            executarProtegido([&] { mostrarConsulta(consulta, aviso, aparencia); });
            Q_EMIT verificacaoConcluida();
        });
}

void ClienteSentinax::mostrarConsulta(const PublicacoesConsultadas& consulta,
                                      const configuracoes::Notificacoes& aviso,
                                      const configuracoes::Personalizacao& aparencia) {
    if (consulta.situacao != PublicacoesConsultadas::Situacao::Respondida) {
        apresentador_.mostrar(consulta);
        return;
    }
    // Decided before anything on screen changes, so that no display time leaves it all as it was.
    const std::optional<Exibicao> exibicao = decidirExibicao(consulta.retorno, aviso);
    if (!exibicao)
        return;

    janela_->mostrarLinkDoPainel(exibicao->mostrarLink);
    if (exibicao->painel)
        janela_->mostrarPainel(*exibicao->painel);
    switch (exibicao->acao) {
    case Exibicao::Acao::Nenhuma:
        break;
    case Exibicao::Acao::Alerta:
    case Exibicao::Acao::Notificacao: {
        const PedidoAlerta pedido{exibicao->painel->contagem,
                                  aparencia.cor,
                                  exibicao->duracaoMs,
                                  tabelasAlerta::flagsDoEfeito(aparencia.efeito),
                                  exibicao->mostrarLink,
                                  [cliente = QPointer<ClienteSentinax>(this)] {
                                      if (cliente)
                                          cliente->abrirSiteDaConta();
                                  }};
        if (exibicao->acao == Exibicao::Acao::Notificacao)
            avisos_.notificar(pedido);
        else
            avisos_.alertar(pedido);
        // An alert that offers its link marks the publications as waiting, whether the desktop
        // lets it show or not.
        if (exibicao->mostrarLink)
            pendencia_.marcar();
        break;
    }
    case Exibicao::Acao::AbrirSite:
        abrirSiteDaConta();
        break;
    }
}

// The site opened from an alert, or straight after a check, is the stored account's; opening it
// ends the pending publications.
void ClienteSentinax::abrirSiteDaConta() {
    switch (abrirSiteDaContaArmazenada(arquivo_)) {
    case SiteDaConta::Aberto:
        pendencia_.encerrar();
        break;
    case SiteDaConta::SenhaIlegivel:
        apresentador_.mostrarChaveiroBloqueado();
        break;
    case SiteDaConta::NaoAberto:
        break;
    }
}

// The panel's link and the tray's Visualizar open the site for the account in force, as the
// access page shows it (built for that, when it was not yet).
void ClienteSentinax::abrirSiteDoPainel() {
    paginas();
    const configuracoes::Acesso& acesso = emVigor_.acesso;
    if (abrirSiteComAcesso(arquivo_.urlLogin(), acesso.login, acesso.uf, acesso.senha)) {
        pendencia_.encerrar();
        janela_->desabilitarVisualizar();
    }
}
