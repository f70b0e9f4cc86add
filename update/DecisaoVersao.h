#pragma once

#include <string>

// What the service's version answer asks of the client. Codes compare as exact texts: "0" the
// installed version is current, "2" the update is demanded, anything else it is offered.
bool AtualizacaoOferecida(const std::string& codigo);
bool AtualizacaoExigida(const std::string& codigo);
