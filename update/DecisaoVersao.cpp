/*
 * Tests a version code by exact text: "2" passes both tests, an empty text only the first.
 */
#include "update/DecisaoVersao.h"

bool atualizacaoOferecida(const std::string& codigo) {
    return codigo != "0";
}

bool atualizacaoExigida(const std::string& codigo) {
    return codigo == "2";
}
