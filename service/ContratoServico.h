#pragma once

#include <string>
#include <string_view>

// Names the publisher's service fixes on the wire.

inline constexpr std::string_view kNamespaceServico = "urn:quarixAlerta.validaLogin";
inline constexpr std::string_view kNamespaceRegistros = "urn:quarixAlerta.getQuantidadePublicacao";
inline constexpr std::string_view kNamespaceEnvelope = "http://schemas.xmlsoap.org/soap/envelope/";
inline constexpr std::string_view kNamespaceCodificacao =
    "http://schemas.xmlsoap.org/soap/encoding/";
inline constexpr std::string_view kNamespaceXsd = "http://www.w3.org/2001/XMLSchema";
inline constexpr std::string_view kNamespaceXsi = "http://www.w3.org/2001/XMLSchema-instance";

// One action per operation, in the order of the operations' declaration.
inline constexpr std::string_view kAcoesRegistradas =
    "|urn:quarixAlerta.validaLogin#validaLogin"
    "|urn:quarixAlerta.getQuantidadePublicacao#getQuantidadePublicacao"
    "|urn:quarixAlerta.getVersao#getVersao";

enum class Operacao { ValidaLogin, getQuantidadePublicacao, getVersao };
inline constexpr Operacao kOperacoes[] = {Operacao::ValidaLogin, Operacao::getQuantidadePublicacao,
                                          Operacao::getVersao};

// The operation's element name, as declared (ValidaLogin with a capital V).
std::string_view nomeOperacao(Operacao operacao);

// The operation's entry in the registered action list, split at the list's first character.
std::string acaoSoapDe(Operacao operacao);
