/*
 * Checks the table that maps an interval choice to a timer mode and a period, covering fixed
 * intervals, the custom list and no choice at all.
 */
#include "schedule/TabelaIntervalos.h"

#include <gtest/gtest.h>

namespace {

using configuracoes::Intervalo;

TEST(TabelaIntervalos, EachChoiceArmsItsTimer) {
    using Modo = Agendamento::Modo;
    struct Case {
        std::optional<Intervalo> intervalo;
        Modo modo;
        int periodoMs;
    };
    // Periods are in milliseconds: 30 minutes is 30 * 60 * 1000 = 1800000. Modes other than
    // Intervalo carry a period of 0, so the mode has to be looked at before the period is used.
    const Case cases[] = {
        {Intervalo::Minutos30, Modo::Intervalo, 1800000},
        {Intervalo::Hora1, Modo::Intervalo, 3600000},
        {Intervalo::Horas2, Modo::Intervalo, 7200000},
        {Intervalo::Horas3, Modo::Intervalo, 10800000},
        {Intervalo::Horas4, Modo::Intervalo, 14400000},
        {Intervalo::Personalizado, Modo::Horarios, 0},
        {std::nullopt, Modo::Nenhum, 0},
    };
    for (const Case& c : cases) {
        const Agendamento agendamento = agendamentoDaEscolha(c.intervalo);
        const std::string nome = configuracoes::textoIntervalo(c.intervalo).toStdString();
        EXPECT_EQ(agendamento.modo, c.modo) << nome;
        EXPECT_EQ(agendamento.periodoMs, c.periodoMs) << nome;
    }
}

} // namespace
