#pragma once

#include "service/FabricaServico.h"
#include "service/Registros.h"

#include <optional>

// Asks the service about the account as the settings file stores it now, with the saved choice
// of hearing about no news. A failed call is told as a connection failure and gives nothing, as
// does an answer without a record. A stored password that cannot be read now is not sent: the user
// is told about the keyring instead.
std::optional<RetornoGetQuantidadePublicacao> ConsultarPublicacoes(const FabricaServico& servico);
