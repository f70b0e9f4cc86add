#pragma once

#include "schedule/HorarioAgendado.h"
#include "settings/Preferencias.h"

#include <QObject>
#include <QStringList>
#include <QTime>
#include <functional>
#include <optional>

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
    // Which timer made a check due.
    enum class Disparo { Intervalo, Horario };
    Q_ENUM(Disparo)

    // relogio: the time of day the listed times are compared with.
    explicit Agendador(std::function<QTime()> relogio, QObject* parent = nullptr);

    // What the clock-time timer goes by when it wakes: the clock times in force, in list order,
    // and whether the user, password and UF in force are all filled (none is checked until they
    // are). Handed over whenever they change.
    void usarHorarios(QStringList horarios);
    void usarAcessoPreenchido(bool preenchido);

    // Arms the timer of the interval choice (an interval, or the clock times) and stops the other;
    // no choice stops both. An interval starts its whole period again.
    void programarTimers(std::optional<configuracoes::Intervalo> intervalo);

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
    void verificacaoDevida(Agendador::Disparo disparo);
    void verificacaoManualDisponivel(bool disponivel);

private:
    void armarHorarios(const QTime& agora);

    std::function<QTime()> relogio_;
    QStringList horarios_;
    bool acessoPreenchido_ = false;
    QTimer* timerHorarios_;
    QTimer* timerIntervalo_;
    QTimer* timerEspera_;
    // Which wakes of the clock-time timer start a check.
    DisparoHorarios disparoHorarios_;
    WallClockWatch* relogioDeParede_ = nullptr;
};
