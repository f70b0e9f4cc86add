#include "check/DecisaoExibicao.h"

#include "check/RegrasAlerta.h"

std::optional<Exibicao> decidirExibicao(const RetornoGetQuantidadePublicacao& retorno,
                                        const configuracoes::Notificacoes& aviso) {
    if (!aviso.duracao)
        return std::nullopt;
    Exibicao exibicao;
    exibicao.mostrarLink = retorno.Codigo == "01";
    exibicao.duracaoMs =
        int(std::chrono::duration_cast<std::chrono::milliseconds>(*aviso.duracao).count());
    if (alertaExibido(retorno.Codigo == "02", aviso.semPub)) {
        exibicao.painel = dividirMensagem(QString::fromStdString(retorno.Mensagem));
        exibicao.acao = aviso.modo == configuracoes::ModoAviso::Navegador
                            ? Exibicao::Acao::AbrirSite
                            : Exibicao::Acao::Alerta;
    }
    return exibicao;
}
