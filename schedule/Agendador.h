#pragma once

#include "schedule/HorarioAgendado.h"

#include <QObject>
#include <QStringList>
#include <QTime>
#include <functional>

class QTimer;
class WallClockWatch;

// The check timers: every 30 minutes to 4 hours, or at the listed clock times, and the 15-minute
// cool-down of "check now". It tells when a check is due; it never runs one.
//
// The clock-time timer sleeps until the next listed time is due and is armed again at each wake,
// whenever the list changes and whenever the wall clock jumps (a time set, a wake from suspend),
// since a timer counts elapsed time and the wall clock may move without it. It never sleeps longer
// than a few minutes either: the local time also moves with a change of time zone or of summer
// time, which no jump notice tells. Only a wake forgets the last check, never a new arming, so a
// clock set back into or just before the minute just checked does not check it again.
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
    void programarTimers(int indiceIntervalo);

    // "Check now" was used: it stays unavailable for 15 minutes.
    void iniciarEspera();

    // The list or the wall clock changed: the clock-time timer, when on, waits from now for the
    // next listed time. The interval timer goes on unchanged.
    void reprogramarHorarios();

    // The timers' handlers.
    void avisarIntervalo();
    void conferirHorarios();
    void encerrarEspera();

Q_SIGNALS:
    void verificacaoDevida();
    void verificacaoManualDisponivel(bool disponivel);

private:
    void armarHorarios(const QTime& agora);

    Fontes fontes_;
    QTimer* timerHorarios_;
    QTimer* timerIntervalo_;
    QTimer* timerEspera_;
    // Which wakes of the clock-time timer start a check.
    DisparoHorarios disparoHorarios_;
    WallClockWatch* relogioDeParede_ = nullptr;
};
