/*
 * Maps an operation to its element name and to its SOAP action, the latter by using the
 * enumerator's value as an index into the split action list.
 */
#include "service/ContratoServico.h"

#include <algorithm>
#include <vector>

namespace {

std::vector<std::string> dividirAcoes(std::string_view lista) {
    std::vector<std::string> acoes;
    if (lista.empty())
        return acoes;
    const char separador = lista.front();
    size_t inicio = 0;
    while (inicio <= lista.size()) {
        const size_t fim = std::min(lista.find(separador, inicio), lista.size());
        // Empty pieces are dropped, so "|a|b" gives a, b; an action left blank would shift the
        // later ones.
        if (fim > inicio)
            acoes.emplace_back(lista.substr(inicio, fim - inicio));
        // After the last piece this passes lista.size() and ends the loop.
        inicio = fim + 1;
    }
    return acoes;
}

} // namespace

std::string_view nomeOperacao(Operacao operacao) {
    switch (operacao) {
    case Operacao::ValidaLogin:
        return "ValidaLogin";
    case Operacao::getQuantidadePublicacao:
        return "getQuantidadePublicacao";
    case Operacao::getVersao:
        return "getVersao";
    }
    return {};
}

std::string acaoSoapDe(Operacao operacao) {
    // Split once, on the first call.
    static const std::vector<std::string> acoes = dividirAcoes(kAcoesRegistradas);
    const auto indice = static_cast<size_t>(operacao);
    return indice < acoes.size() ? acoes[indice] : std::string();
}
