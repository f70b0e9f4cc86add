/*
 * Maps the interval choice to the timer mode and period.
 */
#include "schedule/TabelaIntervalos.h"

#include <array>

Agendamento agendamentoDaEscolha(std::optional<configuracoes::Intervalo> intervalo) {
    using configuracoes::Intervalo;
    constexpr int minuto = 60 * 1000;
    constexpr std::array periodos{30 * minuto, 60 * minuto, 120 * minuto, 180 * minuto,
                                  240 * minuto};
    if (!intervalo)
        return {Agendamento::Modo::Nenhum, 0};
    if (*intervalo == Intervalo::Personalizado)
        return {Agendamento::Modo::Horarios, 0};
    // The enum value is the index, so periodos must keep the enum's order; index 0 gives 1,800,000
    // ms.
    return {Agendamento::Modo::Intervalo, periodos[std::size_t(*intervalo)]};
}
