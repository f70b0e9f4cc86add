/*
 * Compares a page's values with a settings section and writes them to it.
 */
#include "appearance/ValoresPagina.h"

#include "settings/IniFile.h"

#include <algorithm>

bool difereDoArquivo(const IniFile& arquivo, const std::string& secao,
                     const ValoresPagina& valores) {
    // Stops at the first difference; an empty list never differs.
    return std::any_of(valores.begin(), valores.end(), [&](const auto& valor) {
        return arquivo.read(secao, valor.first) != valor.second;
    });
}

void gravarValores(IniFile& arquivo, const std::string& secao, const ValoresPagina& valores) {
    // An exception ends the loop, leaving later values unwritten.
    for (const auto& [chave, valor] : valores)
        arquivo.write(secao, chave, valor);
}
