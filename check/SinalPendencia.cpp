/*
 * Keeps one unowned pointer to the registered signal; removing any signal but that one changes
 * nothing.
 */
#include "check/SinalPendencia.h"

namespace {
SinalPendencia* registrado = nullptr;
}

void SinalPendencia::Registrar(SinalPendencia* sinal) {
    registrado = sinal;
}

void SinalPendencia::Remover(SinalPendencia* sinal) {
    if (registrado == sinal)
        registrado = nullptr;
}

SinalPendencia* SinalPendencia::Atual() {
    return registrado;
}
