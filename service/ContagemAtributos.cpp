/*
 * Jumps from one '<' to the next and keeps the highest count of unquoted '=' found after any of
 * them.
 */
#include "service/ContagemAtributos.h"

#include <algorithm>

std::size_t maiorContagemAtributos(std::string_view texto) {
    std::size_t maior = 0;
    std::size_t i = 0;
    while ((i = texto.find('<', i)) != std::string_view::npos) {
        ++i;
        // End tags, comments, CDATA sections, processing instructions and declarations.
        if (i < texto.size() && (texto[i] == '/' || texto[i] == '!' || texto[i] == '?'))
            continue;
        std::size_t atributos = 0;
        char aspa = 0;
        // Stops on '<' without consuming it, so the outer search resumes there even when a quote
        // was left open.
        for (; i < texto.size() && texto[i] != '<'; ++i) {
            const char c = texto[i];
            if (aspa) {
                // Only the opening quote character closes a value: a="x='1'" counts one.
                if (c == aspa)
                    aspa = 0;
            } else if (c == '"' || c == '\'') {
                aspa = c;
            } else if (c == '=') {
                ++atributos;
            } else if (c == '>') {
                break;
            }
        }
        maior = std::max(maior, atributos);
    }
    return maior;
}
