#include "settings/SenhaArmazenada.h"

#include "platform/DataProtection.h"

std::string senhaParaArquivo(const std::string& senha) {
    return protectData(senha);
}

std::string senhaDoArquivo(const std::string& armazenada) {
    return unprotectData(armazenada).value_or(armazenada);
}
