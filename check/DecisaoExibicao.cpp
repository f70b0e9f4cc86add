/*
 * Turns a service answer and the notification settings into what to show, without touching the
 * screen.
 */
#include "check/DecisaoExibicao.h"

#include "check/RegrasAlerta.h"

namespace {

Exibicao::Acao acaoDoModo(configuracoes::ModoAviso modo) {
    switch (modo) {
    case configuracoes::ModoAviso::Alerta:
        break;
    case configuracoes::ModoAviso::Notificacao:
        return Exibicao::Acao::Notificacao;
    case configuracoes::ModoAviso::Navegador:
        return Exibicao::Acao::AbrirSite;
    }
    // Alerta shares this return with a value outside the enum, so the alert is the fallback.
    return Exibicao::Acao::Alerta;
}

} // namespace

std::optional<Exibicao> decidirExibicao(const RetornoGetQuantidadePublicacao& retorno,
                                        const configuracoes::Notificacoes& aviso) {
    if (!aviso.duracao)
        return std::nullopt;
    Exibicao exibicao;
    // Link and time are set before the decision to show, so an unshown "02" gives an Exibicao with
    // Nenhuma and no panel, not nullopt. A time of 5 s becomes 5000.
    exibicao.mostrarLink = retorno.Codigo == "01";
    exibicao.duracaoMs =
        int(std::chrono::duration_cast<std::chrono::milliseconds>(*aviso.duracao).count());
    if (alertaExibido(retorno.Codigo == "02", aviso.semPub)) {
        exibicao.painel = dividirMensagem(QString::fromStdString(retorno.Mensagem));
        exibicao.acao = acaoDoModo(aviso.modo);
    }
    return exibicao;
}
