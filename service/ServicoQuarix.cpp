#include "service/ServicoQuarix.h"

#include "service/ServicoQuarixSoap.h"

std::unique_ptr<quarixAlerta_getQuantidadePublicacaoPortType>
obterServico(const std::string& endereco, const HttpLimits& limites) {
    return std::make_unique<ServicoQuarixSoap>(
        endereco.empty() ? SENTINAX_DEFAULT_ENDPOINT : endereco, limites);
}
