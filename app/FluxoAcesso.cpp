#include "app/FluxoAcesso.h"

#include "account/AcessoArmazenado.h"
#include "app/Apresentador.h"
#include "settings/ArquivoConfiguracoes.h"

AcessoValidado::Situacao confirmarAcesso(const QString& login, const QString& senha,
                                         const QString& uf, const FabricaServico& servico,
                                         ArquivoConfiguracoes& arquivo,
                                         const Apresentador& apresentador) {
    const AcessoValidado validado = validarAcesso(login, senha, uf, servico, arquivo);
    apresentador.mostrar(validado);
    return validado.situacao;
}

AlteracoesAcesso verificarAlteracoesAcesso(const configuracoes::Acesso& pagina,
                                           const FabricaServico& servico,
                                           ArquivoConfiguracoes& arquivo,
                                           const Apresentador& apresentador) {
    if (!pagina.completo()) {
        apresentador.mostrarAcessoIncompleto();
        return AlteracoesAcesso::Incompleto;
    }
    if (acessoInalterado(pagina, arquivo.acesso()) || !apresentador.aceitaGravarAlteracoes())
        return AlteracoesAcesso::Mantido;
    if (confirmarAcesso(pagina.login, pagina.senha, pagina.uf, servico, arquivo, apresentador) ==
        AcessoValidado::Situacao::NaoGravado)
        return AlteracoesAcesso::Encerrando;
    return AlteracoesAcesso::Validado;
}
