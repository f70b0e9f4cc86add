#include "schedule/Agendador.h"

#include <QElapsedTimer>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <ctime>
#include <gtest/gtest.h>
#include <vector>

namespace {

using configuracoes::Intervalo;

// The scheduler over a clock the test sets, with the access filled.
class AgendadorTest : public ::testing::Test {
protected:
    AgendadorTest() { agendador.usarAcessoPreenchido(true); }
    QTimer* timer(const char* nome) const { return agendador.findChild<QTimer*>(nome); }
    void tique(const QTime& hora) {
        agora = hora;
        agendador.conferirHorarios();
    }
    int verificacoes() const { return int(devidas.size()); }
    // Which timer made each check due, in order.
    std::vector<Agendador::Disparo> disparos() const {
        std::vector<Agendador::Disparo> lista;
        for (const QList<QVariant>& sinal : devidas)
            lista.push_back(sinal.at(0).value<Agendador::Disparo>());
        return lista;
    }

    QTime agora{8, 0, 0};
    Agendador agendador{[this] { return agora; }};
    QSignalSpy devidas{&agendador, &Agendador::verificacaoDevida};
    QSignalSpy manual{&agendador, &Agendador::verificacaoManualDisponivel};
};

TEST_F(AgendadorTest, TheIntervalChoiceArmsOneTimerOrNone) {
    struct Caso {
        std::optional<Intervalo> intervalo;
        int periodoIntervalo; // 0: Intervalo off
        bool horarios;
    };
    const Caso casos[] = {{Intervalo::Minutos30, 1800000, false},
                          {Intervalo::Hora1, 3600000, false},
                          {Intervalo::Horas2, 7200000, false},
                          {Intervalo::Horas3, 10800000, false},
                          {Intervalo::Horas4, 14400000, false},
                          {Intervalo::Personalizado, 0, true},
                          {std::nullopt, 0, false}};
    // From every arming to every other, so that each one switches the earlier one off.
    for (const Caso& anterior : casos) {
        for (const Caso& caso : casos) {
            const std::string nome = configuracoes::textoIntervalo(caso.intervalo).toStdString();
            agendador.programarTimers(anterior.intervalo);
            agendador.programarTimers(caso.intervalo);
            EXPECT_EQ(timer("Intervalo")->isActive(), caso.periodoIntervalo != 0) << nome;
            if (caso.periodoIntervalo != 0) {
                EXPECT_EQ(timer("Intervalo")->interval(), caso.periodoIntervalo) << nome;
                EXPECT_GT(timer("Intervalo")->remainingTime(), caso.periodoIntervalo - 1000);
            }
            EXPECT_EQ(timer("Horarios")->isActive(), caso.horarios) << nome;
        }
    }
    EXPECT_EQ(verificacoes(), 0) << "arming runs no check";
}

TEST_F(AgendadorTest, EveryArmingRestartsTheIntervalButACheckNowOrAListChangeDoesNot) {
    agendador.programarTimers(Intervalo::Minutos30);
    // The interval timer may round its deadline by up to a second: let more than twice that pass.
    const int restanteAoArmar = timer("Intervalo")->remainingTime();
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return timer("Intervalo")->remainingTime() < restanteAoArmar - 2100; }, 10000));
    const int restanteAntes = timer("Intervalo")->remainingTime();

    agendador.iniciarEspera();
    agendador.reprogramarHorarios();
    EXPECT_LE(timer("Intervalo")->remainingTime(), restanteAntes);
    EXPECT_FALSE(timer("Horarios")->isActive());

    agendador.programarTimers(Intervalo::Minutos30);
    EXPECT_GT(timer("Intervalo")->remainingTime(), restanteAntes);
}

TEST_F(AgendadorTest, TheIntervalTimerCallsForACheckEachTime) {
    agendador.programarTimers(Intervalo::Horas2);
    agendador.avisarIntervalo();
    agendador.avisarIntervalo();
    EXPECT_EQ(disparos(),
              (std::vector{Agendador::Disparo::Intervalo, Agendador::Disparo::Intervalo}));
    EXPECT_TRUE(timer("Intervalo")->isActive());
}

TEST_F(AgendadorTest, AListedTimeCallsForACheckOnlyWithTheAccessFilled) {
    agendador.programarTimers(Intervalo::Personalizado);
    agendador.usarHorarios({"07:45", "08:30", "21:00"});
    int esperadas = 0;
    for (const bool preenchido : {true, false, true}) {
        agendador.usarAcessoPreenchido(preenchido);
        tique(QTime(8, 29, 59, 20));
        tique(QTime(8, 30, 0, 20));
        tique(QTime(8, 30, 1, 20));
        esperadas += preenchido;
        EXPECT_EQ(verificacoes(), esperadas) << preenchido;
    }
    EXPECT_EQ(disparos(), (std::vector{Agendador::Disparo::Horario, Agendador::Disparo::Horario}));
}

TEST_F(AgendadorTest, AOneDigitHourNeverCallsForACheck) {
    agendador.programarTimers(Intervalo::Personalizado);
    agendador.usarHorarios({"8:30", "8:30:00", " 08:30"});
    for (const QTime& hora : {QTime(8, 30, 0), QTime(8, 30, 0, 500), QTime(20, 30, 0)})
        tique(hora);
    EXPECT_EQ(verificacoes(), 0);
}

TEST_F(AgendadorTest, AListedTimeGivesOneCheckEvenWithTwoTicksInItsSecond) {
    agendador.programarTimers(Intervalo::Personalizado);
    agendador.usarHorarios({"08:30", "08:30", "12:00"});
    tique(QTime(8, 30, 0, 20));
    tique(QTime(8, 30, 0, 700));
    EXPECT_EQ(verificacoes(), 1);
    tique(QTime(8, 30, 1, 20));
    tique(QTime(12, 0, 0, 20));
    EXPECT_EQ(verificacoes(), 2);
}

// A check's message box lets the user edit the list while the tick is still going through it.
TEST_F(AgendadorTest, TheListIsReadAgainForEachEntry) {
    agendador.programarTimers(Intervalo::Personalizado);
    agendador.usarHorarios({"08:30", "09:00", "08:30"});
    QObject::connect(&agendador, &Agendador::verificacaoDevida,
                     [this] { agendador.usarHorarios({}); });
    tique(QTime(8, 30, 0, 20));
    EXPECT_EQ(verificacoes(), 1);
}

// The clock-time timer sleeps until 20 ms into the next listed minute, over midnight, and never
// longer than ten minutes; entries that can never match count for nothing.
TEST_F(AgendadorTest, TheClockTimerSleepsUntilTheNextListedTime) {
    constexpr int dezMinutos = 600000;
    const struct {
        QTime agora;
        QStringList horarios;
        int espera;
    } casos[] = {
        {QTime(8, 29, 59, 400), {"08:30"}, 620},
        {QTime(8, 25, 0), {"12:00", "08:30"}, 300020},
        {QTime(8, 30, 0, 5), {"08:30"}, 15},
        {QTime(23, 59, 0), {"00:00", "12:00"}, 60020},
        {QTime(7, 0, 0), {"08:30"}, dezMinutos},
        {QTime(8, 30, 0, 20), {"08:30"}, dezMinutos},
        {QTime(8, 0, 0), {}, dezMinutos},
        {QTime(8, 29, 0), {"8:30", " 08:30", "08:30:00", "24:00"}, dezMinutos},
    };
    for (const auto& caso : casos) {
        agora = caso.agora;
        agendador.usarHorarios(caso.horarios);
        agendador.programarTimers(Intervalo::Personalizado);
        EXPECT_EQ(timer("Horarios")->interval(), caso.espera)
            << caso.agora.toString("hh:mm:ss.zzz").toStdString();
    }
    EXPECT_EQ(timer("Horarios")->timerType(), Qt::PreciseTimer);

    // Each wake waits for the next one.
    agendador.usarHorarios({"08:30", "08:35"});
    tique(QTime(8, 30, 0, 20));
    EXPECT_TRUE(timer("Horarios")->isActive());
    EXPECT_EQ(timer("Horarios")->interval(), 300000);

    agendador.programarTimers(Intervalo::Minutos30);
    tique(QTime(8, 35, 0, 20));
    EXPECT_FALSE(timer("Horarios")->isActive()) << "a late wake must not bring the timer back";
}

// A changed list, or a jump of the wall clock, arms the clock-time timer again from the clock as it
// is now (the interval timer stays as it was: see above).
TEST_F(AgendadorTest, AChangedListOrClockRearmsTheClockTimer) {
    agendador.usarHorarios({"12:00"});
    agendador.programarTimers(Intervalo::Personalizado);
    agendador.usarHorarios({"12:00", "08:30"});
    agora = QTime(8, 29, 59, 500);
    agendador.reprogramarHorarios();
    EXPECT_EQ(timer("Horarios")->interval(), 520);
}

// The wall clock set forward, just before a listed time: the check comes in that time's second.
// Set forward past it: no check catches up, the next listed time is awaited.
TEST_F(AgendadorTest, AClockSetForwardIsFollowedToTheListedSecond) {
    agendador.usarHorarios({"08:30", "18:00"});
    agendador.programarTimers(Intervalo::Personalizado);
    EXPECT_EQ(timer("Horarios")->interval(), 600000);

    agora = QTime(8, 29, 58, 700);
    agendador.reprogramarHorarios();
    EXPECT_EQ(timer("Horarios")->interval(), 1320);
    tique(QTime(8, 30, 0, 20));
    EXPECT_EQ(verificacoes(), 1);

    agora = QTime(18, 0, 5);
    agendador.reprogramarHorarios();
    EXPECT_EQ(timer("Horarios")->interval(), 600000);
    tique(QTime(18, 10, 5));
    EXPECT_EQ(verificacoes(), 1);
}

// A clock set on the system is noticed by itself: the clock-time timer is armed again at once. Only
// a process allowed to set the clock can show it (see WallClockWatchTest); elsewhere it is skipped.
TEST_F(AgendadorTest, ASystemClockSetRearmsTheClockTimer) {
    agendador.usarHorarios({"08:30"});
    agendador.programarTimers(Intervalo::Personalizado);
    ASSERT_EQ(timer("Horarios")->interval(), 600000);

    agora = QTime(8, 29, 59, 500);
    timespec now{};
    clock_gettime(CLOCK_REALTIME, &now);
    if (clock_settime(CLOCK_REALTIME, &now) != 0)
        GTEST_SKIP() << "this process may not set the clock";
    EXPECT_TRUE(QTest::qWaitFor([this] { return timer("Horarios")->interval() == 520; }, 2000));
}

// The wall clock set back after a check, into its second or just before it: the timer wakes in
// that second again, and no second check starts. Set back before an earlier listed time, that
// time is awaited and checked.
TEST_F(AgendadorTest, AClockSetBackNeverChecksTwiceInOneMinute) {
    agendador.usarHorarios({"08:30", "09:00"});
    agendador.programarTimers(Intervalo::Personalizado);
    tique(QTime(8, 30, 0, 20));
    ASSERT_EQ(verificacoes(), 1);

    for (const QTime& atras : {QTime(8, 30, 0, 5), QTime(8, 29, 58, 500)}) {
        agora = atras;
        agendador.reprogramarHorarios();
        EXPECT_EQ(timer("Horarios")->interval(), atras.msecsTo(QTime(8, 30, 0, 20)));
        tique(QTime(8, 30, 0, 20));
        EXPECT_EQ(verificacoes(), 1) << atras.toString("hh:mm:ss.zzz").toStdString();
    }

    tique(QTime(9, 0, 0, 20));
    ASSERT_EQ(verificacoes(), 2);
    agora = QTime(8, 29, 0);
    agendador.reprogramarHorarios();
    EXPECT_EQ(timer("Horarios")->interval(), 60020);
    tique(QTime(8, 30, 0, 20));
    EXPECT_EQ(verificacoes(), 3);
}

// The real timer over a clock that runs from just before the listed time: it wakes once, in the
// listed second, checks once, and then sleeps again.
TEST_F(AgendadorTest, TheRunningClockTimerWakesOnceForTheListedTime) {
    QElapsedTimer decorrido;
    decorrido.start();
    Agendador correndo{[&] { return QTime(8, 29, 59, 700).addMSecs(int(decorrido.elapsed())); }};
    correndo.usarAcessoPreenchido(true);
    correndo.usarHorarios({"08:30"});
    QSignalSpy devidasCorrendo(&correndo, &Agendador::verificacaoDevida);
    auto* horariosCorrendo = correndo.findChild<QTimer*>("Horarios");
    QSignalSpy despertares(horariosCorrendo, &QTimer::timeout);

    correndo.programarTimers(Intervalo::Personalizado);
    ASSERT_TRUE(devidasCorrendo.wait(3000));
    EXPECT_EQ(despertares.size(), 1);
    EXPECT_EQ(devidasCorrendo.size(), 1);
    EXPECT_EQ(horariosCorrendo->interval(), 600000);
}

TEST_F(AgendadorTest, CheckNowIsUnavailableUntilItsFifteenMinutesEnd) {
    agendador.iniciarEspera();
    EXPECT_TRUE(timer("BotaoVerificar")->isActive());
    EXPECT_EQ(timer("BotaoVerificar")->interval(), 900000);
    ASSERT_EQ(manual.size(), 1);
    EXPECT_EQ(manual[0][0], false);

    agendador.encerrarEspera();
    EXPECT_FALSE(timer("BotaoVerificar")->isActive());
    ASSERT_EQ(manual.size(), 2);
    EXPECT_EQ(manual[1][0], true);
    EXPECT_EQ(verificacoes(), 0) << "the cool-down runs no check of its own";
}

} // namespace
