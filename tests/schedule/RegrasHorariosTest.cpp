/*
 * Checks the rules for a user's list of times: reading and formatting a time, measuring the
 * minutes between two of them, and deciding whether a new one may join the list. Times are
 * compared as fractions of a day, so several cases exist only to pin down floating-point rounding.
 * The decision about adding builds on the other rules, and its table also fixes which refusal wins
 * when more than one applies.
 */
#include "schedule/RegrasHorarios.h"

#include <cmath>
#include <gtest/gtest.h>

using namespace regrasHorarios;

namespace {

// Gives a time in the unit newMinutesBetween takes, where one minute is 1/1440: 06:00 is 0.25.
double horario(int horas, int minutos) {
    return Horario{horas, minutos}.fracaoDoDia();
}

TEST(RegrasHorarios, ReadsTimesOfDay) {
    struct Caso {
        const char* texto;
        std::optional<std::pair<int, int>> esperado;
    };
    // Blanks beside a digit are accepted, so "8 :3 " reads as 8 hours and 3 minutes, but each side
    // needs a digit of its own: "08:  " is refused. A third digit or a second colon is refused as
    // well.
    const Caso casos[] = {
        {"08:30", std::pair{8, 30}}, {" 8:30", std::pair{8, 30}},  {"8 :3 ", std::pair{8, 3}},
        {"00:00", std::pair{0, 0}},  {"23:59", std::pair{23, 59}}, {"8:30", std::pair{8, 30}},
        {"24:00", std::nullopt},     {"25:00", std::nullopt},      {"12:60", std::nullopt},
        {"ab:cd", std::nullopt},     {"  :30", std::nullopt},      {"08:  ", std::nullopt},
        {"  :  ", std::nullopt},     {"0830", std::nullopt},       {"08:30:00", std::nullopt},
        {"-1:30", std::nullopt},     {"", std::nullopt},           {"123:4", std::nullopt},
    };
    for (const Caso& caso : casos) {
        const auto lido = lerHorario(caso.texto);
        // Stops the test when only one side has a value; otherwise the lines below could read an
        // empty esperado.
        ASSERT_EQ(lido.has_value(), caso.esperado.has_value()) << caso.texto;
        if (lido) {
            EXPECT_EQ(lido->horas, caso.esperado->first) << caso.texto;
            EXPECT_EQ(lido->minutos, caso.esperado->second) << caso.texto;
        }
    }
}

TEST(RegrasHorarios, FormatsAsTwoDigitPairs) {
    EXPECT_EQ((Horario{8, 5}.texto()), "08:05");
    EXPECT_EQ((Horario{23, 59}.texto()), "23:59");
}

TEST(RegrasHorarios, CountsWholeMinutesEvenWhenTheDifferenceFallsJustShort) {
    struct Caso {
        double a, b;
        std::int64_t minutos;
    };
    // Each pair's computed difference lies a hair below the whole minutes it stands for.
    const Caso curtos[] = {
        {horario(0, 40), horario(0, 25), 15},
        {horario(0, 25), horario(0, 40), 15},
        {horario(0, 30), horario(0, 25), 5},
        {horario(1, 0), horario(0, 5), 55},
    };
    for (const Caso& caso : curtos) {
        // Confirms that the pair really falls short before testing it. If the arithmetic gave 15
        // or more for 00:40 and 00:25, plain truncation would pass too and the case would prove
        // nothing.
        ASSERT_LT(std::fabs(caso.a - caso.b) * 24 * 60, static_cast<double>(caso.minutos));
        EXPECT_EQ(newMinutesBetween(caso.a, caso.b), caso.minutos);
    }
}

TEST(RegrasHorarios, MinutesBetweenTruncatesOtherFractionsAndDoesNotWrapAtMidnight) {
    EXPECT_EQ(newMinutesBetween(horario(8, 15), horario(8, 0)), 15);
    // The plain difference is 1430 minutes, not the 10 that pass over midnight, so the order of
    // the arguments does not matter but the day boundary does.
    EXPECT_EQ(newMinutesBetween(horario(23, 55), horario(0, 5)), 1430);
    EXPECT_EQ(newMinutesBetween(horario(12, 0), horario(12, 0)), 0);
    // Together with the next line this brackets the tolerance: a shortfall of 0.0002 minutes still
    // truncates to 14, while one of 0.00005 counts as the full 15.
    EXPECT_EQ(newMinutesBetween(0, 14.9998 / 1440), 14);
    EXPECT_EQ(newMinutesBetween(0, 14.99995 / 1440), 15);
    EXPECT_EQ(newMinutesBetween(0, 14.5 / 1440), 14);
}

// Whole hours from 00:00, one an hour.
std::vector<std::string> horasCheias(int quantas) {
    // Twelve entries run from 00:00 to 11:00, which fills the list and leaves 18:00 far from them
    // all. A count above 24 would make hours that are not times of day.
    std::vector<std::string> entradas;
    for (int hora = 0; hora < quantas; ++hora)
        entradas.push_back(Horario{hora, 0}.texto());
    return entradas;
}

TEST(RegrasHorarios, DecidesWhatMayBeAdded) {
    struct Caso {
        const char* nome;
        std::vector<std::string> listados;
        const char* valor;
        Inclusao inclusao;
        // The two-digit text to store, left empty unless the time is accepted.
        const char* entrada;
    };
    // The order of the checks shows in the results. A repeated 08:00 is also 0 minutes away, yet
    // it is told as repeated; 11:05 against twelve entries is told as too close, not as a full
    // list. Repetition compares the written text, so a listed "8:30" does not equal "08:30" and is
    // caught by the spacing rule instead. Spacing looks beyond the first entry: 07:50 is 110
    // minutes from 06:00 but 10 from 08:00.
    const Caso casos[] = {
        {"empty field", {}, "  :  ", Inclusao::Ignorada, ""},
        {"hour too big", {}, "25:00", Inclusao::FormatoInvalido, ""},
        {"minute too big", {}, "12:60", Inclusao::FormatoInvalido, ""},
        {"letters", {}, "ab:cd", Inclusao::FormatoInvalido, ""},
        {"half typed", {}, "08:  ", Inclusao::FormatoInvalido, ""},
        {"first time", {}, "08:00", Inclusao::Aceita, "08:00"},
        {"blanks become digits", {}, " 8:30", Inclusao::Aceita, "08:30"},
        {"duplicate before spacing", {"08:00"}, "08:00", Inclusao::Repetida, ""},
        {"duplicate typed with a blank", {"08:30"}, " 8:30", Inclusao::Repetida, ""},
        {"too close", {"08:00"}, "08:10", Inclusao::IntervaloCurto, ""},
        {"too close to a later entry", {"06:00", "08:00"}, "07:50", Inclusao::IntervaloCurto, ""},
        {"fifteen minutes", {"08:00"}, "08:15", Inclusao::Aceita, "08:15"},
        {"fifteen minutes just short in floating point",
         {"00:25"},
         "00:40",
         Inclusao::Aceita,
         "00:40"},
        {"across midnight", {"23:55"}, "00:05", Inclusao::Aceita, "00:05"},
        {"one-digit entry from the file", {"8:30"}, "08:30", Inclusao::IntervaloCurto, ""},
        {"unreadable entry", {"06:00", "xx"}, "09:00", Inclusao::EntradaIlegivel, ""},
        {"thirteenth", horasCheias(12), "18:00", Inclusao::ListaCheia, ""},
        {"thirteenth too close", horasCheias(12), "11:05", Inclusao::IntervaloCurto, ""},
        {"eleven listed", horasCheias(11), "18:00", Inclusao::Aceita, "18:00"},
    };
    for (const Caso& caso : casos) {
        const ResultadoInclusao resultado = avaliarInclusao(caso.valor, caso.listados);
        EXPECT_EQ(resultado.inclusao, caso.inclusao) << caso.nome;
        EXPECT_EQ(resultado.entrada, caso.entrada) << caso.nome;
    }
}

} // namespace
