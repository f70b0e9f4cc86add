/*
 * Turns an accepted login from standard strings into the QString record that the settings file
 * object stores in one call.
 */
#include "account/GravacaoAcesso.h"

#include "service/Registros.h"
#include "settings/ArquivoConfiguracoes.h"

void gravarAcesso(ArquivoConfiguracoes& arquivo, const AcessoAceito& acesso) {
    const auto texto = [](const std::string& valor) { return QString::fromStdString(valor); };
    // Filled by position from values of one type, so a swapped pair would still compile and be
    // stored wrongly.
    const configuracoes::ContaAceita conta{texto(acesso.retorno.TipoAcesso),
                                           texto(acesso.retorno.Plano),
                                           texto(acesso.login),
                                           texto(acesso.senha),
                                           texto(acesso.uf),
                                           texto(acesso.retorno.UrlLogin),
                                           texto(acesso.retorno.UrlImagem)};
    arquivo.gravarConta(conta);
}
