#include "schedule/Agendador.h"
#include "schedule/TiqueAlinhado.h"

#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

// The scheduler over a clock, an access state and a list that the test sets.
class AgendadorTest : public ::testing::Test {
protected:
    QTimer* timer(const char* nome) const { return agendador.findChild<QTimer*>(nome); }
    void tique(const QTime& hora) {
        agora = hora;
        agendador.HorariosTimer();
    }
    int verificacoes() const { return int(devidas.size()); }

    QTime agora{8, 0, 0};
    bool acessoPreenchido = true;
    QStringList horarios;
    Agendador agendador{{[this] { return agora; }, [this] { return acessoPreenchido; },
                         [this] { return horarios; }}};
    QSignalSpy devidas{&agendador, &Agendador::verificacaoDevida};
    QSignalSpy manual{&agendador, &Agendador::verificacaoManualDisponivel};
};

TEST_F(AgendadorTest, TheIntervalChoiceArmsOneTimerOrNone) {
    struct Caso {
        int indice;
        int periodoIntervalo; // 0: Intervalo off
        bool horarios;
    };
    const Caso casos[] = {{0, 1800000, false},  {1, 3600000, false},  {2, 7200000, false},
                          {3, 10800000, false}, {4, 14400000, false}, {5, 0, true},
                          {-1, 0, false},       {6, 0, false}};
    // From every arming to every other, so that each one switches the earlier one off.
    for (const Caso& anterior : casos) {
        for (const Caso& caso : casos) {
            agendador.ProgramarTimers(anterior.indice);
            agendador.ProgramarTimers(caso.indice);
            EXPECT_EQ(timer("Intervalo")->isActive(), caso.periodoIntervalo != 0) << caso.indice;
            if (caso.periodoIntervalo != 0) {
                EXPECT_EQ(timer("Intervalo")->interval(), caso.periodoIntervalo) << caso.indice;
                EXPECT_GT(timer("Intervalo")->remainingTime(), caso.periodoIntervalo - 1000);
            }
            EXPECT_EQ(timer("Horarios")->isActive(), caso.horarios) << caso.indice;
        }
    }
    EXPECT_EQ(verificacoes(), 0) << "arming runs no check";
}

TEST_F(AgendadorTest, EveryArmingRestartsTheIntervalButACheckNowDoesNot) {
    agendador.ProgramarTimers(0);
    // The interval timer may round its deadline by up to a second: let more than twice that pass.
    const int restanteAoArmar = timer("Intervalo")->remainingTime();
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return timer("Intervalo")->remainingTime() < restanteAoArmar - 2100; }, 10000));
    const int restanteAntes = timer("Intervalo")->remainingTime();

    agendador.IniciarEspera();
    EXPECT_LE(timer("Intervalo")->remainingTime(), restanteAntes);

    agendador.ProgramarTimers(0);
    EXPECT_GT(timer("Intervalo")->remainingTime(), restanteAntes);
}

TEST_F(AgendadorTest, TheIntervalTimerCallsForACheckEachTime) {
    agendador.ProgramarTimers(2);
    agendador.IntervaloTimer();
    agendador.IntervaloTimer();
    EXPECT_EQ(verificacoes(), 2);
    EXPECT_TRUE(timer("Intervalo")->isActive());
}

TEST_F(AgendadorTest, AListedTimeCallsForACheckOnlyWithTheAccessFilled) {
    agendador.ProgramarTimers(5);
    horarios = {"07:45", "08:30", "21:00"};
    int esperadas = 0;
    for (const bool preenchido : {true, false, true}) {
        acessoPreenchido = preenchido;
        tique(QTime(8, 29, 59, 20));
        tique(QTime(8, 30, 0, 20));
        tique(QTime(8, 30, 1, 20));
        esperadas += preenchido;
        EXPECT_EQ(verificacoes(), esperadas) << preenchido;
    }
}

TEST_F(AgendadorTest, AOneDigitHourNeverCallsForACheck) {
    agendador.ProgramarTimers(5);
    horarios = {"8:30", "8:30:00", " 08:30"};
    for (const QTime& hora : {QTime(8, 30, 0), QTime(8, 30, 0, 500), QTime(20, 30, 0)})
        tique(hora);
    EXPECT_EQ(verificacoes(), 0);
}

TEST_F(AgendadorTest, AListedTimeGivesOneCheckEvenWithTwoTicksInItsSecond) {
    agendador.ProgramarTimers(5);
    horarios = {"08:30", "08:30", "12:00"};
    tique(QTime(8, 30, 0, 20));
    tique(QTime(8, 30, 0, 700));
    EXPECT_EQ(verificacoes(), 1);
    tique(QTime(8, 30, 1, 20));
    tique(QTime(12, 0, 0, 20));
    EXPECT_EQ(verificacoes(), 2);
}

// A check's message box lets the user edit the list while the tick is still going through it.
TEST_F(AgendadorTest, TheListIsReadAgainForEachEntry) {
    agendador.ProgramarTimers(5);
    horarios = {"08:30", "09:00", "08:30"};
    QObject::connect(&agendador, &Agendador::verificacaoDevida, [this] { horarios.clear(); });
    tique(QTime(8, 30, 0, 20));
    EXPECT_EQ(verificacoes(), 1);
}

TEST_F(AgendadorTest, TheClockTimerTicksJustAfterEachSecond) {
    agora = QTime(8, 29, 59, 400);
    agendador.ProgramarTimers(5);
    EXPECT_EQ(timer("Horarios")->interval(), esperaAteProximoTique(agora));
    EXPECT_EQ(timer("Horarios")->timerType(), Qt::PreciseTimer);

    tique(QTime(8, 30, 0, 35));
    EXPECT_TRUE(timer("Horarios")->isActive());
    EXPECT_EQ(timer("Horarios")->interval(), esperaAteProximoTique(QTime(8, 30, 0, 35)));

    agendador.ProgramarTimers(0);
    tique(QTime(8, 30, 1, 20));
    EXPECT_FALSE(timer("Horarios")->isActive()) << "a late tick must not bring the timer back";
}

// The real timer, ticking on its own, with a clock that stays in the listed second.
TEST_F(AgendadorTest, TheRunningClockTimerCallsOnceInTheListedSecond) {
    agora = QTime(8, 30, 0, 20);
    horarios = {"08:30"};
    agendador.ProgramarTimers(5);
    QSignalSpy tiques(timer("Horarios"), &QTimer::timeout);
    while (tiques.size() < 2)
        ASSERT_TRUE(tiques.wait(3000));
    EXPECT_EQ(verificacoes(), 1);
}

TEST_F(AgendadorTest, CheckNowIsUnavailableUntilItsFifteenMinutesEnd) {
    agendador.IniciarEspera();
    EXPECT_TRUE(timer("BotaoVerificar")->isActive());
    EXPECT_EQ(timer("BotaoVerificar")->interval(), 900000);
    ASSERT_EQ(manual.size(), 1);
    EXPECT_EQ(manual[0][0], false);

    agendador.BotaoVerificarTimer();
    EXPECT_FALSE(timer("BotaoVerificar")->isActive());
    ASSERT_EQ(manual.size(), 2);
    EXPECT_EQ(manual[1][0], true);
    EXPECT_EQ(verificacoes(), 0) << "the cool-down runs no check of its own";
}

} // namespace
