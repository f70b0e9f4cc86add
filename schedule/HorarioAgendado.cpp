#include "schedule/HorarioAgendado.h"

namespace {

QString segundoDoRelogio(const QTime& agora) {
    return agora.toString(QStringLiteral("hh:mm:ss"));
}

} // namespace

bool horarioChegou(const QString& entrada, const QTime& agora) {
    return segundoDoRelogio(agora) == entrada + QStringLiteral(":00");
}

void DisparoHorarios::observar(const QTime& agora) {
    if (segundoDoRelogio(agora) != segundoDoUltimoDisparo)
        segundoDoUltimoDisparo.clear();
}

bool DisparoHorarios::deveVerificar(const QString& entrada, const QTime& agora) {
    observar(agora);
    if (!horarioChegou(entrada, agora) || !segundoDoUltimoDisparo.isEmpty())
        return false;
    segundoDoUltimoDisparo = segundoDoRelogio(agora);
    return true;
}
