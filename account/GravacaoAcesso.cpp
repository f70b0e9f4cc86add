#include "account/GravacaoAcesso.h"

#include "service/Registros.h"
#include "settings/Configuracoes.h"
#include "settings/IniFile.h"

#include <filesystem>

void GravarAcesso(const std::string& caminho, const AcessoAceito& acesso) {
    const auto texto = [](const std::string& valor) { return QString::fromStdString(valor); };
    const configuracoes::ContaAceita conta{texto(acesso.retorno.TipoAcesso),
                                           texto(acesso.retorno.Plano),
                                           texto(acesso.login),
                                           texto(acesso.senha),
                                           texto(acesso.uf),
                                           texto(acesso.retorno.UrlLogin),
                                           texto(acesso.retorno.UrlImagem)};
    IniFile arquivo(caminho);
    std::error_code falha;
    const bool existe = std::filesystem::exists(caminho, falha);
    arquivo.beginChanges();
    if (existe)
        configuracoes::gravarConta(arquivo, conta);
    else
        configuracoes::gravarArquivoInicial(arquivo, conta);
    arquivo.commitChanges();
}
