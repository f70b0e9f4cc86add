#pragma once

#include "service/CamposRegistros.h"
#include "service/LeitorSoap.h"

#include <optional>
#include <string_view>

// The return element of a response body: the response element's only element child, or else
// its first child named Result or Return in any letter case; nothing when there is none.
// Throws ErroServico: naoEnvelope as lerCorpoSoap, Fault (with its faultstring) when the Body's
// first element is a Fault.
std::optional<ElementoSoap> lerElementoRetorno(std::string_view xml);

// Each field takes the text of the return element's child named like it; absent ones stay empty.
template <class Registro> Registro preencherRegistro(const ElementoSoap& retorno) {
    Registro registro;
    for (const auto& campo : CamposRegistro<Registro>::lista)
        if (const ElementoSoap* filho = retorno.filhoNomeado(campo.nome))
            registro.*campo.membro = filho->texto;
    return registro;
}

template <class Registro> std::optional<Registro> lerRespostaSoap(std::string_view xml) {
    const auto retorno = lerElementoRetorno(xml);
    if (!retorno)
        return std::nullopt;
    return preencherRegistro<Registro>(*retorno);
}
