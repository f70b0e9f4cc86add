#pragma once

#include "settings/Configuracoes.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The clock times of the schedule page: reading them, their distance, and what may be added.
namespace regrasHorarios {

constexpr std::size_t maximoHorarios = configuracoes::maximoHorarios;
constexpr std::int64_t intervaloMinimo = 15;
// The time field's value when nothing is typed: its two blank digit pairs around the colon.
inline constexpr std::string_view valorVazio = "  :  ";

struct Horario {
    int horas = 0;
    int minutos = 0;

    // The time as a fraction of a day, as the clock times are compared.
    double fracaoDoDia() const { return horas / 24.0 + minutos / 1440.0; }
    // "hh:mm", the form the clock-time check compares with.
    std::string texto() const;
};

// Hours 0 to 23 and minutes 0 to 59, one or two digits each around a colon; blanks are skipped.
std::optional<Horario> lerHorario(std::string_view texto);

// Whole minutes between two times of the same day (no wrap at midnight). A difference that falls
// just short of a whole minute through floating-point error counts as that minute.
std::int64_t newMinutesBetween(double a, double b);

enum class Inclusao {
    Ignorada,        // the field is empty
    FormatoInvalido, // not a time of day
    Repetida,        // already listed
    IntervaloCurto,  // less than 15 minutes from a listed time
    EntradaIlegivel, // a listed entry is no time of day, so the distance cannot be checked
    ListaCheia,      // twelve times listed already
    Aceita,
};

struct ResultadoInclusao {
    Inclusao inclusao;
    std::string entrada; // what to list when accepted: the time as "hh:mm"
};

// Whether the field's value may join the listed entries, tested in the order of the causes above.
ResultadoInclusao avaliarInclusao(std::string_view valor, const std::vector<std::string>& entradas);

} // namespace regrasHorarios
