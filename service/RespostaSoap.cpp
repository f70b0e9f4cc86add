/*
 * Picks the return element out of a SOAP answer and turns a Fault into an exception, so that the
 * record templates in the header only have to copy fields.
 */
#include "service/RespostaSoap.h"

#include "service/ServicoQuarix.h"

#include <strings.h>

namespace {

bool nomeDeRetorno(const std::string& nome) {
    return strcasecmp(nome.c_str(), "Result") == 0 || strcasecmp(nome.c_str(), "Return") == 0;
}

} // namespace

std::optional<ElementoSoap> lerElementoRetorno(std::string_view xml) {
    auto resposta = lerCorpoSoap(xml);
    if (!resposta)
        return std::nullopt;
    // Tested before the children are looked at: a Fault with a single child would otherwise be
    // handed back as an ordinary result.
    if (resposta->nome == "Fault") {
        const ElementoSoap* descricao = resposta->filhoNomeado("faultstring");
        throw ErroServico(FalhaServico::Fault,
                          "o serviço respondeu com uma falha SOAP: " +
                              (descricao ? descricao->texto : std::string("(sem faultstring)")));
    }
    auto& filhos = resposta->filhos;
    if (filhos.size() == 1)
        return std::move(filhos.front());
    for (ElementoSoap& filho : filhos)
        if (nomeDeRetorno(filho.nome))
            return std::move(filho);
    return std::nullopt;
}
