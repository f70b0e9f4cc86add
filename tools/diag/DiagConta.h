#pragma once

#include "tools/diag/ComandoDiag.h"

#include <iosfwd>

// Checks the saved account the way a check uses it, step by step: the settings file, the account,
// the sealed password, the proxy for the endpoint and the getQuantidadePublicacao call. Writes
// every step, the timings and the record as one JSON object to saida, never the password, and the
// failing step as one line to erros; returns the exit status.
int executarConta(const ComandoConta& comando, std::ostream& saida, std::ostream& erros);
