#pragma once

#include "service/ServicoQuarix.h"

#include <functional>
#include <memory>

// Where an operation gets the fresh proxy of each call it makes.
using FabricaServico =
    std::function<std::unique_ptr<quarixAlerta_getQuantidadePublicacaoPortType>()>;
