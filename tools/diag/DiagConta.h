#pragma once

#include <iosfwd>
#include <string>

// Checks the saved account the way a check uses it, step by step: the settings file (arquivo,
// empty for the client's own), the account, the sealed password, the proxy for the endpoint
// (endereco, empty for the one in force) and the getQuantidadePublicacao call. Writes every step,
// the timings and the record as one JSON object to saida, never the password, and the failing
// step as one line to erros; returns the exit status.
int ExecutarConta(const std::string& arquivo, const std::string& endereco, std::ostream& saida,
                  std::ostream& erros);
