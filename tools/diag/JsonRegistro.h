#pragma once

#include "service/CamposRegistros.h"

#include <string>
#include <string_view>

// A JSON string literal for UTF-8 text.
std::string textoJson(std::string_view texto);

// The record as one JSON object whose keys are its field names, in declaration order.
template <class Registro> std::string jsonDoRegistro(const Registro& registro) {
    std::string json = "{";
    const char* separador = "\n";
    for (const auto& campo : CamposRegistro<Registro>::lista) {
        json += separador;
        json += "  " + textoJson(campo.nome) + ": " + textoJson(registro.*campo.membro);
        separador = ",\n";
    }
    return json + "\n}";
}
