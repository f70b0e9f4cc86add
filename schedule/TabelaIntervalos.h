#pragma once

#include "settings/Preferencias.h"

#include <optional>

// What the interval choice of the schedule page arms: a periodic check every 30 minutes to
// 4 hours, the clock-time list ("Personalizado"), or nothing (no choice).
struct Agendamento {
    enum class Modo { Intervalo, Horarios, Nenhum };
    Modo modo;
    int periodoMs; // only for Modo::Intervalo
};

Agendamento agendamentoDaEscolha(std::optional<configuracoes::Intervalo> intervalo);
