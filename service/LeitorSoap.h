#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// An element of a SOAP message as far as the service's messages go: its local name, its text
// content and its element children.
struct ElementoSoap {
    std::string nome;
    std::string texto;
    std::vector<ElementoSoap> filhos;

    // The first child with exactly this local name.
    const ElementoSoap* filhoNomeado(std::string_view nomeLocal) const;
};

// More attributes than any answer of the service holds in one start tag, and few enough that the
// parser's time on them (growing with the square of their number) stays negligible.
inline constexpr std::size_t kMaximoAtributos = 256;

// Parses a SOAP envelope, in whatever encoding its XML declaration names, and returns the first
// element child of its Body, read three levels deep; nothing when there is no Body or it holds no
// element. Throws ErroServico(naoEnvelope) for anything that is not a well-formed envelope in the
// SOAP 1.1 namespace with children, for a second Body, for a document type declaration (entities
// are never expanded, nor anything loaded from the network) and, before parsing it, for a
// document with a start tag of more than kMaximoAtributos attributes.
std::optional<ElementoSoap> lerCorpoSoap(std::string_view xml);
