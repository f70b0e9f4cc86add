#pragma once

#include "service/ContratoServico.h"

#include <string>
#include <utility>
#include <vector>

using ParametroSoap = std::pair<std::string_view, std::string>; // name, text

// The request body of an operation: its element in the service's namespace (prefix declared on
// the element itself) holding one xsd:string element per parameter, in the given order.
std::string montarRequisicao(Operacao operacao, const std::vector<ParametroSoap>& parametros);
