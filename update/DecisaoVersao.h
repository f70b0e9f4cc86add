#pragma once

#include <string>

// What the service's version answer asks of the client. Codes compare as exact texts: "0" the
// installed version is current, "2" the update is demanded, anything else it is offered.
bool atualizacaoOferecida(const std::string& codigo);
bool atualizacaoExigida(const std::string& codigo);
