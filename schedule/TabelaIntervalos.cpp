#include "schedule/TabelaIntervalos.h"

#include <array>

Agendamento agendamentoDaEscolha(int indiceIntervalo) {
    constexpr int minuto = 60 * 1000;
    constexpr std::array periodos{30 * minuto, 60 * minuto, 120 * minuto, 180 * minuto,
                                  240 * minuto};
    if (indiceIntervalo >= 0 && indiceIntervalo < int(periodos.size()))
        return {Agendamento::Modo::Intervalo, periodos[indiceIntervalo]};
    if (indiceIntervalo == indicePersonalizado)
        return {Agendamento::Modo::Horarios, 0};
    return {Agendamento::Modo::Nenhum, 0};
}
