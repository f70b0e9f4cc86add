#pragma once

#include <string>
#include <utility>
#include <vector>

class IniFile;

// A settings page's values under their keys, in the order the page writes them.
using ValoresPagina = std::vector<std::pair<std::string, std::string>>;

// True when any value differs from the one stored under its key, exactly and case-sensitively;
// a missing key reads as empty.
bool difereDoArquivo(const IniFile& arquivo, const std::string& secao,
                     const ValoresPagina& valores);

// Writes the values in their order. Throws IniWriteError.
void gravarValores(IniFile& arquivo, const std::string& secao, const ValoresPagina& valores);
