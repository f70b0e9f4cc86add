#include "schedule/TabelaIntervalos.h"

#include <gtest/gtest.h>

namespace {

TEST(TabelaIntervalos, EachChoiceArmsItsTimer) {
    using Modo = Agendamento::Modo;
    struct Case {
        int indice;
        Modo modo;
        int periodoMs;
    };
    const Case cases[] = {
        {0, Modo::Intervalo, 1800000},  {1, Modo::Intervalo, 3600000},
        {2, Modo::Intervalo, 7200000},  {3, Modo::Intervalo, 10800000},
        {4, Modo::Intervalo, 14400000}, {5, Modo::Horarios, 0},
        {-1, Modo::Nenhum, 0},          {6, Modo::Nenhum, 0},
    };
    for (const Case& c : cases) {
        const Agendamento agendamento = agendamentoDaEscolha(c.indice);
        EXPECT_EQ(agendamento.modo, c.modo) << c.indice;
        EXPECT_EQ(agendamento.periodoMs, c.periodoMs) << c.indice;
    }
}

} // namespace
