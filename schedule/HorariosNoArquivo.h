#pragma once

#include "appearance/ValoresPagina.h"

#include <string>
#include <vector>

class IniFile;

// The schedule as section [Horario] of the settings file holds it: the interval's text under
// Intervalo and the clock times under Horario0 to Horario11.
namespace horariosNoArquivo {

inline constexpr const char* secao = "Horario";

// Intervalo, then Horario0 to Horario11 with the empty text past the last entry; compared with
// the file this tells whether the schedule changed.
ValoresPagina valores(const std::string& intervalo, const std::vector<std::string>& entradas);

// Writes Intervalo, deletes Horario0 to Horario11, then writes the entries in their order.
// Throws IniWriteError.
void gravar(IniFile& arquivo, const std::string& intervalo,
            const std::vector<std::string>& entradas);

} // namespace horariosNoArquivo
