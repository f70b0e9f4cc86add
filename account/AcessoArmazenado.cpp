#include "account/AcessoArmazenado.h"

#include "account/Maiusculas.h"
#include "settings/IniFile.h"
#include "settings/SenhaArmazenada.h"

#include <QString>

CredenciaisAcesso lerAcessoArmazenado(const IniFile& arquivo) {
    return {arquivo.read("Acesso", "Tipo"), arquivo.read("Acesso", "Login"),
            senhaDoArquivo(arquivo.read("Acesso", "Senha")), arquivo.read("Acesso", "UF")};
}

bool acessoInalterado(const CredenciaisAcesso& pagina, const CredenciaisAcesso& armazenado) {
    const std::string loginEmMaiusculas =
        maiusculasWindows1252(QString::fromStdString(armazenado.login)).toStdString();
    return pagina.tipo == armazenado.tipo && pagina.login == loginEmMaiusculas &&
           pagina.senha == armazenado.senha && pagina.uf == armazenado.uf;
}
