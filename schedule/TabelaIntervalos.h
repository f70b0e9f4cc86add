#pragma once

#include <QStringList>

// What the interval choice of the schedule page arms: a periodic check every 30 minutes to
// 4 hours (items 0 to 4), the clock-time list ("Personalizado", item 5), or nothing (no item).
struct Agendamento {
    enum class Modo { Intervalo, Horarios, Nenhum };
    Modo modo;
    int periodoMs; // only for Modo::Intervalo
};

inline constexpr int indicePersonalizado = 5;

Agendamento agendamentoDaEscolha(int indiceIntervalo);

// The choices as the page lists them, in item order.
const QStringList& nomesIntervalos();

// The item a stored choice selects: its whole text regardless of letter case, as the page's list
// finds it; -1 for an empty or unknown text.
int indiceDoIntervalo(const QString& texto);
