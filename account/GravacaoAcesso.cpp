#include "account/GravacaoAcesso.h"

#include "service/Registros.h"
#include "settings/IniFile.h"
#include "settings/SenhaArmazenada.h"

#include <filesystem>

namespace {

void gravarChavesDeAcesso(IniFile& arquivo, const AcessoAceito& acesso) {
    arquivo.write("Acesso", "Tipo", acesso.retorno.TipoAcesso);
    arquivo.write("Acesso", "Plano", acesso.retorno.Plano);
    arquivo.write("Acesso", "Login", acesso.login);
    arquivo.write("Acesso", "Senha", senhaParaArquivo(acesso.senha));
    arquivo.write("Acesso", "UF", acesso.uf);
    arquivo.write("Acesso", "UrlLogin", acesso.retorno.UrlLogin);
    arquivo.write("Acesso", "UrlImagem", acesso.retorno.UrlImagem);
}

} // namespace

void GravarAcesso(const std::string& caminho, const AcessoAceito& acesso) {
    IniFile arquivo(caminho);
    std::error_code falha;
    if (std::filesystem::exists(caminho, falha)) {
        gravarChavesDeAcesso(arquivo, acesso);
        return;
    }
    // The order of the writes gives the new file its section and key order.
    arquivo.write("QuarixAlerta", "Versao", "2.00");
    gravarChavesDeAcesso(arquivo, acesso);
    arquivo.write("Aviso", "Modo", "Alerta");
    arquivo.write("Aviso", "Duracao", "10");
    arquivo.write("Aviso", "SemPub", "0");
    arquivo.write("Horario", "Intervalo", "30 Minutos");
    arquivo.write("Personalizar", "Cor", "Preto");
    arquivo.write("Personalizar", "Efeito", "Baixo");
}
