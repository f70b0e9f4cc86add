#include "update/DecisaoVersao.h"

bool AtualizacaoOferecida(const std::string& codigo) {
    return codigo != "0";
}

bool AtualizacaoExigida(const std::string& codigo) {
    return codigo == "2";
}
