#include "service/ServicoQuarix.h"

#include "service/ServicoQuarixSoap.h"

#include <cstdlib>

std::string EnderecoPadrao() {
    const char* configurado = std::getenv("SENTINAX_SERVICE_URL");
    return configurado && *configurado ? configurado : SENTINAX_DEFAULT_ENDPOINT;
}

std::unique_ptr<quarixAlerta_getQuantidadePublicacaoPortType>
ObterServico(const std::string& endereco, const HttpLimits& limites) {
    return std::make_unique<ServicoQuarixSoap>(endereco.empty() ? EnderecoPadrao() : endereco,
                                               limites);
}
