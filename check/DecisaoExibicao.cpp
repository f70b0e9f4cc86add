#include "check/DecisaoExibicao.h"

#include "check/DuracaoAviso.h"
#include "check/RegrasAlerta.h"

std::optional<Exibicao> decidirExibicao(const RetornoGetQuantidadePublicacao& retorno,
                                        const PreferenciasAviso& aviso) {
    const std::optional<int> duracao = duracaoAvisoEmMs(aviso.duracao);
    if (!duracao)
        return std::nullopt;
    Exibicao exibicao;
    exibicao.mostrarLink = retorno.Codigo == "01";
    exibicao.duracaoMs = *duracao;
    if (alertaExibido(retorno.Codigo == "02", aviso.avisarSemPublicacao)) {
        exibicao.painel = dividirMensagem(QString::fromStdString(retorno.Mensagem));
        exibicao.acao = aviso.navegador ? Exibicao::Acao::AbrirSite : Exibicao::Acao::Alerta;
    }
    return exibicao;
}
