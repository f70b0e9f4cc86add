/*
 * Chooses the implementation behind the abstract proxy and names the kinds of failure, so callers
 * of obterServico need not know the SOAP class.
 */
#include "service/ServicoQuarix.h"

#include "service/ServicoQuarixSoap.h"

std::unique_ptr<quarixAlerta_getQuantidadePublicacaoPortType>
obterServico(const std::string& endereco, const HttpLimits& limites) {
    return std::make_unique<ServicoQuarixSoap>(
        endereco.empty() ? SENTINAX_DEFAULT_ENDPOINT : endereco, limites);
}

const char* descreverFalha(FalhaServico tipo) {
    switch (tipo) {
    case FalhaServico::Conexao:
        return "conexão";
    case FalhaServico::TempoEsgotado:
        return "tempo esgotado";
    case FalhaServico::StatusHttp:
        return "status HTTP";
    case FalhaServico::RespostaGrande:
        return "resposta grande demais";
    case FalhaServico::naoEnvelope:
        return "resposta não é SOAP";
    case FalhaServico::Fault:
        return "falha SOAP";
    }
    // Reached only by a value outside the enumerators. With no default case, compilers can warn
    // when a new kind has no text.
    return "desconhecida";
}
