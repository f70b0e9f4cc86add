#include "schedule/Agendador.h"

#include "platform/ExecucaoProtegida.h"
#include "platform/WallClockWatch.h"
#include "schedule/TabelaIntervalos.h"

#include <QTimer>
#include <algorithm>

namespace {

// The longest sleep of the clock-time timer.
constexpr int esperaMaximaMs = 10 * 60 * 1000;

QTimer* criarTimer(QObject* dono, const char* nome, int intervalo) {
    auto* timer = new QTimer(dono);
    timer->setObjectName(nome);
    timer->setInterval(intervalo);
    return timer;
}

} // namespace

Agendador::Agendador(std::function<QTime()> relogio, QObject* parent)
    : QObject(parent), relogio_(std::move(relogio)),
      timerHorarios_(criarTimer(this, "Horarios", 1000)),
      timerIntervalo_(criarTimer(this, "Intervalo", 0)),
      timerEspera_(criarTimer(this, "BotaoVerificar", 900000)) {
    // A wake must not drift past the one second of a listed minute.
    timerHorarios_->setTimerType(Qt::PreciseTimer);
    const auto ligar = [this](QTimer* timer, void (Agendador::*tratador)()) {
        connect(timer, &QTimer::timeout, this,
                [this, tratador] { executarProtegido([&] { (this->*tratador)(); }); });
    };
    ligar(timerIntervalo_, &Agendador::avisarIntervalo);
    ligar(timerHorarios_, &Agendador::conferirHorarios);
    ligar(timerEspera_, &Agendador::encerrarEspera);
}

void Agendador::usarHorarios(QStringList horarios) {
    horarios_ = std::move(horarios);
}

void Agendador::usarAcessoPreenchido(bool preenchido) {
    acessoPreenchido_ = preenchido;
}

void Agendador::programarTimers(std::optional<configuracoes::Intervalo> intervalo) {
    timerHorarios_->stop();
    timerIntervalo_->stop();
    const Agendamento agendamento = agendamentoDaEscolha(intervalo);
    switch (agendamento.modo) {
    case Agendamento::Modo::Intervalo:
        timerIntervalo_->start(agendamento.periodoMs);
        break;
    case Agendamento::Modo::Horarios:
        armarHorarios(relogio_());
        break;
    case Agendamento::Modo::Nenhum:
        break;
    }
}

void Agendador::iniciarEspera() {
    timerEspera_->start();
    Q_EMIT verificacaoManualDisponivel(false);
}

void Agendador::reprogramarHorarios() {
    if (timerHorarios_->isActive())
        armarHorarios(relogio_());
}

void Agendador::armarHorarios(const QTime& agora) {
    // Watched from the first arming on: interval mode never needs it.
    if (!relogioDeParede_) {
        relogioDeParede_ = new WallClockWatch(this);
        connect(relogioDeParede_, &WallClockWatch::jumped, this,
                [this] { executarProtegido([this] { reprogramarHorarios(); }); });
    }
    timerHorarios_->start(std::min(
        esperaAteProximoHorario(agora, horarios_).value_or(esperaMaximaMs), esperaMaximaMs));
}

void Agendador::avisarIntervalo() {
    Q_EMIT verificacaoDevida(Disparo::Intervalo);
}

void Agendador::conferirHorarios() {
    const QTime agora = relogio_();
    // Armed again before the checks, so that the timer goes on while a check's message box is
    // open; the wake's own time is past, so it waits for the next one.
    if (timerHorarios_->isActive())
        armarHorarios(agora);
    disparoHorarios_.observar(agora);
    if (!acessoPreenchido_)
        return;
    // The list is read afresh at each step: a check's message box lets the user edit it meanwhile.
    for (qsizetype linha = 0; linha < horarios_.size(); ++linha) {
        const QString entrada = horarios_[linha];
        if (disparoHorarios_.deveVerificar(entrada, relogio_()))
            Q_EMIT verificacaoDevida(Disparo::Horario);
    }
}

void Agendador::encerrarEspera() {
    Q_EMIT verificacaoManualDisponivel(true);
    timerEspera_->stop();
}
