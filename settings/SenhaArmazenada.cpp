#include "settings/SenhaArmazenada.h"

#include "platform/DataProtection.h"

std::string senhaParaArquivo(const std::string& senha) {
    return protectData(senha);
}

std::string senhaDoArquivo(const std::string& armazenada) {
    return unprotectData(armazenada).value_or(armazenada);
}

ChaveSenha chaveDaSenha(const std::string& armazenada) {
    if (armazenada.starts_with("v1:"))
        return ChaveSenha::Arquivo;
    if (armazenada.starts_with("v2:"))
        return ChaveSenha::Chaveiro;
    return ChaveSenha::Nenhuma;
}
