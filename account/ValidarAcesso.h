#pragma once

#include "service/FabricaServico.h"

#include <QString>

// Asks the service whether the credentials are valid and, when they are, writes the account (the
// whole initial settings file on a first run); then shows the service's answer. True when
// accepted. A call that fails tells of the connection; an account that cannot be written ends the
// application with a silent abort.
bool ValidarAcesso(const QString& login, const QString& senha, const QString& uf,
                   const FabricaServico& servico);
