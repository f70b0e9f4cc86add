/*
 * Holds the two steps around the service's validation of the access page's account: the check
 * before the question and the handling of its answer. The caller asks the service in between and
 * acts on the values returned.
 */
#include "app/FluxoAcesso.h"

#include "account/AcessoArmazenado.h"
#include "app/Apresentador.h"
#include "settings/ArquivoConfiguracoes.h"

AlteracoesAcesso verificarAlteracoesAcesso(const configuracoes::Acesso& pagina,
                                           const ArquivoConfiguracoes& arquivo,
                                           const Apresentador& apresentador) {
    if (!pagina.completo()) {
        apresentador.mostrarAcessoIncompleto();
        return AlteracoesAcesso::Incompleto;
    }
    // The user is asked only when the account differs from the file's, as the short circuit skips
    // the question otherwise.
    if (acessoInalterado(pagina, arquivo.acesso()) || !apresentador.aceitaGravarAlteracoes())
        return AlteracoesAcesso::Mantido;
    return AlteracoesAcesso::Confirmado;
}

AcessoValidado::Situacao confirmarAcesso(const std::optional<RetornoValidaLogin>& retorno,
                                         const configuracoes::Acesso& pagina,
                                         ArquivoConfiguracoes& arquivo,
                                         const Apresentador& apresentador) {
    const AcessoValidado validado =
        concluirValidacao(retorno, pagina.login, pagina.senha, pagina.uf, arquivo);
    apresentador.mostrar(validado);
    return validado.situacao;
}
