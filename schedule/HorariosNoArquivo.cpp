/*
 * Turns the schedule into key and value pairs for comparing, and writes the same keys to the
 * settings file.
 */
#include "schedule/HorariosNoArquivo.h"

#include "schedule/RegrasHorarios.h"
#include "settings/IniFile.h"

namespace horariosNoArquivo {

namespace {

std::string chaveHorario(std::size_t posicao) {
    return "Horario" + std::to_string(posicao);
}

} // namespace

ValoresPagina valores(const std::string& intervalo, const std::vector<std::string>& entradas) {
    ValoresPagina resultado{{"Intervalo", intervalo}};
    // Padding to the full count makes a removed entry show up as a difference: two entries leave
    // Horario2 onwards empty.
    for (std::size_t i = 0; i < regrasHorarios::maximoHorarios; ++i)
        resultado.emplace_back(chaveHorario(i), i < entradas.size() ? entradas[i] : std::string());
    return resultado;
}

void gravar(IniFile& arquivo, const std::string& intervalo,
            const std::vector<std::string>& entradas) {
    arquivo.write(secao, "Intervalo", intervalo);
    // Clearing the slots first keeps keys of a longer earlier list from surviving a shorter one.
    for (std::size_t i = 0; i < regrasHorarios::maximoHorarios; ++i)
        arquivo.remove(secao, chaveHorario(i));
    for (std::size_t i = 0; i < entradas.size(); ++i)
        arquivo.write(secao, chaveHorario(i), entradas[i]);
}

} // namespace horariosNoArquivo
