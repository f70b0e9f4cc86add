#pragma once

#include "schedule/HorarioAgendado.h"

#include <QObject>
#include <QStringList>
#include <QTime>
#include <functional>

class QTimer;

// The check timers: every 30 minutes to 4 hours, or at the listed clock times (a tick just after
// each second of the wall clock), and the 15-minute cool-down of "check now". It tells when a
// check is due; it never runs one.
class Agendador : public QObject {
    Q_OBJECT
public:
    // What the timers read when they fire; the clock is the time of day the listed times are
    // compared with.
    struct Fontes {
        std::function<QTime()> relogio = [] { return QTime::currentTime(); };
        // Whether the user, password and UF of the access page are filled.
        std::function<bool()> acessoPreenchido;
        // The schedule page's clock times, in list order.
        std::function<QStringList()> horarios;
    };

    explicit Agendador(Fontes fontes, QObject* parent = nullptr);

    // Arms the timer of the interval choice (0 to 4 the intervals, 5 the clock times) and stops
    // the other; no choice stops both. An interval starts its whole period again.
    void ProgramarTimers(int indiceIntervalo);

    // "Check now" was used: it stays unavailable for 15 minutes.
    void IniciarEspera();

    // The timers' handlers.
    void IntervaloTimer();
    void HorariosTimer();
    void BotaoVerificarTimer();

Q_SIGNALS:
    void verificacaoDevida();
    void verificacaoManualDisponivel(bool disponivel);

private:
    Fontes fontes_;
    QTimer* Horarios_;
    QTimer* Intervalo_;
    QTimer* BotaoVerificar_;
    // Which ticks of the clock-time timer start a check.
    DisparoHorarios disparoHorarios_;
};
