/*
 * Matches listed times with the clock and works out how long to sleep until the next one. The wait
 * from esperaAteProximoHorario aims just inside second 00, where DisparoHorarios lets one check
 * through and remembers that second.
 */
#include "schedule/HorarioAgendado.h"

#include <algorithm>

namespace {

constexpr int margemAposOSegundoMs = 20;
constexpr int msPorDia = 24 * 60 * 60 * 1000;

QString segundoDoRelogio(const QTime& agora) {
    return agora.toString(QStringLiteral("hh:mm:ss"));
}

} // namespace

bool horarioChegou(const QString& entrada, const QTime& agora) {
    return segundoDoRelogio(agora) == entrada + QStringLiteral(":00");
}

std::optional<int> esperaAteProximoHorario(const QTime& agora, const QStringList& horarios) {
    std::optional<int> espera;
    for (const QString& entrada : horarios) {
        const QTime minuto = QTime::fromString(entrada, QStringLiteral("hh:mm"));
        // Text that does not come back unchanged from the parse, such as "7:30" or "25:00", could
        // never match and is left out.
        if (!horarioChegou(entrada, minuto))
            continue;
        const int ate = agora.msecsTo(minuto.addMSecs(margemAposOSegundoMs));
        // At 23:50 an entry "00:10" gives -85,199,980, and a day more makes 1,200,020 ms; zero
        // also moves on a day.
        const int proxima = ate > 0 ? ate : ate + msPorDia;
        espera = espera ? std::min(*espera, proxima) : proxima;
    }
    return espera;
}

void DisparoHorarios::observar(const QTime& agora) {
    if (segundoDoRelogio(agora) != segundoDoUltimoDisparo)
        segundoDoUltimoDisparo.clear();
}

bool DisparoHorarios::deveVerificar(const QString& entrada, const QTime& agora) {
    // Must come first: it drops the mark of an earlier second, which would otherwise block this
    // check.
    observar(agora);
    if (!horarioChegou(entrada, agora) || !segundoDoUltimoDisparo.isEmpty())
        return false;
    segundoDoUltimoDisparo = segundoDoRelogio(agora);
    return true;
}
