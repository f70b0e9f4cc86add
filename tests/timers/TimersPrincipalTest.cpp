/*
 * Drives the main window's timers: the interval between checks, the clock that compares the listed
 * times, and the cooldown after a check made by hand. Most tests call the timer handlers directly
 * instead of waiting, with the window's clock replaced by a member they move forward. The result
 * is read from the timers' state and from checks(), which keeps counting through a whole test, so
 * expected values add up from case to case.
 */
#include "account/ui/PaginaAcesso.h"
#include "platform/widgets/FlatImageButton.h"
#include "schedule/TiqueAlinhado.h"
#include "schedule/ui/PaginaHorarios.h"
#include "support/CheckWindowFixture.h"
#include "support/Controles.h"

#include <QAction>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

namespace {

class TimersPrincipalTest : public CheckWindowFixture {
protected:
    // The server's answer is in place before the window is created. The clock lambda reads agora
    // at each call, so changing the member is enough to move the window's time.
    TimersPrincipalTest() {
        answer("02", "Nada|.novo");
        createWindow();
        janela->Relogio = [this] { return agora; };
    }

    // setCurrentIndex does not emit activated, so the timers are armed here by a direct call;
    // usuarioEscolhe goes through the signal instead.
    void escolherIntervalo(int indice) {
        controle<QComboBox>(janela.get(), "cbxIntervalo")->setCurrentIndex(indice);
        janela->ProgramarTimers();
    }
    // The choice as the user makes it in the list.
    void usuarioEscolhe(int indice) {
        auto* lista = controle<QComboBox>(janela.get(), "cbxIntervalo");
        lista->setCurrentIndex(indice);
        // Qt emits activated only for a user's choice, so a choice made in code has to emit it
        // itself to reach the window's handler.
        Q_EMIT lista->activated(indice);
    }
    void listar(const QStringList& horarios) {
        controle<QListWidget>(janela.get(), "lbxHorarios")->clear();
        controle<QListWidget>(janela.get(), "lbxHorarios")->addItems(horarios);
    }
    void preencherAcesso(const QString& usuario, const QString& senha, int uf) {
        controle<QLineEdit>(janela.get(), "edtUsuario")->setText(usuario);
        controle<QLineEdit>(janela.get(), "edtSenha")->setText(senha);
        controle<QComboBox>(janela.get(), "cbxUF")->setCurrentIndex(uf);
    }
    // The clock moves first, because the handler compares the listed times with the time it finds
    // when it runs.
    void tique(const QTime& hora) {
        agora = hora;
        janela->HorariosTimer();
    }

    // No test lists 08:00, so the starting time cannot match an entry by accident.
    QTime agora{8, 0, 0};
};

TEST_F(TimersPrincipalTest, TheIntervalChoiceArmsOneTimerOrNone) {
    struct Caso {
        int indice;
        int periodoIntervalo; // 0: Intervalo off
        bool horarios;
    };
    // Indexes 0 to 4 stand for half an hour and one to four hours in milliseconds (30 * 60 * 1000
    // = 1800000). Index 5 hands over to the listed times, and -1, no choice, leaves both timers
    // off.
    const Caso casos[] = {{0, 1800000, false},  {1, 3600000, false},  {2, 7200000, false},
                          {3, 10800000, false}, {4, 14400000, false}, {5, 0, true},
                          {-1, 0, false}};
    // From every arming to every other, so that each one switches the earlier one off.
    for (const Caso& anterior : casos) {
        for (const Caso& caso : casos) {
            escolherIntervalo(anterior.indice);
            escolherIntervalo(caso.indice);
            EXPECT_EQ(janela->Intervalo->isActive(), caso.periodoIntervalo != 0) << caso.indice;
            if (caso.periodoIntervalo != 0) {
                EXPECT_EQ(janela->Intervalo->interval(), caso.periodoIntervalo) << caso.indice;
                // The second of tolerance covers the rounding of a long timer: for half an hour,
                // more than 1799000 ms must be left.
                EXPECT_GT(janela->Intervalo->remainingTime(), caso.periodoIntervalo - 1000);
            }
            EXPECT_EQ(janela->Horarios->isActive(), caso.horarios) << caso.indice;
        }
    }
    EXPECT_EQ(checks(), 0) << "arming runs no check";
}

TEST_F(TimersPrincipalTest, EveryArmingRestartsTheIntervalButACheckNowDoesNot) {
    escolherIntervalo(0);
    // The interval timer may round its deadline by up to a second: let more than twice that pass.
    const int restanteAoArmar = janela->Intervalo->remainingTime();
    // With 1800000 ms left at arming, the wait ends below 1797900. A restart then raises the
    // remaining time by more than rounding could, which the two comparisons below rely on.
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return janela->Intervalo->remainingTime() < restanteAoArmar - 2100; }, 10000));
    const int restanteAntes = janela->Intervalo->remainingTime();

    janela->btnVerificarClick();
    // A restart would have put back the two seconds already spent; the check by hand must leave
    // the countdown running.
    EXPECT_LE(janela->Intervalo->remainingTime(), restanteAntes);

    // Choosing the index already selected still rearms. The one check counted below is the
    // button's, so rearming adds none.
    usuarioEscolhe(0);
    EXPECT_GT(janela->Intervalo->remainingTime(), restanteAntes);
    EXPECT_EQ(checks(), 1);
}

TEST_F(TimersPrincipalTest, TheIntervalTimerRunsACheckEachTime) {
    escolherIntervalo(2);
    // Called directly, as half an hour or more is too long to wait; the timer must stay armed
    // after each check, since it repeats.
    janela->IntervaloTimer();
    janela->IntervaloTimer();
    EXPECT_EQ(checks(), 2);
    EXPECT_TRUE(janela->Intervalo->isActive());
}

TEST_F(TimersPrincipalTest, TheUsersIntervalChoiceRearmsTheTimers) {
    // The order passes from the listed times to an interval and back, and through -1, so each
    // choice also has to switch off what the one before it armed.
    for (int indice : {5, 0, 5, 4, -1, 3}) {
        usuarioEscolhe(indice);
        EXPECT_EQ(janela->Horarios->isActive(), indice == 5) << indice;
        EXPECT_EQ(janela->Intervalo->isActive(), indice >= 0 && indice < 5) << indice;
    }
}

TEST_F(TimersPrincipalTest, AListedTimeChecksOnlyWithTheAccessFieldsFilled) {
    struct Caso {
        const char* nome;
        QString usuario, senha;
        int uf;
        int verificacoes;
    };
    const Caso casos[] = {
        {"filled", "123456", "segredo", 1, 1},
        {"user empty", "", "segredo", 1, 0},
        {"password empty", "123456", "", 1, 0},
        {"no state", "123456", "segredo", -1, 0},
    };
    escolherIntervalo(5);
    listar({"07:45", "08:30", "21:00"});
    int esperadas = 0;
    // Each case ticks one second before 08:30, in it and one second after, and only the middle
    // tick may check. The count is cumulative: the filled case brings it to 1 and the three
    // incomplete ones must leave it there.
    for (const Caso& caso : casos) {
        preencherAcesso(caso.usuario, caso.senha, caso.uf);
        tique(QTime(8, 29, 59, 20));
        tique(QTime(8, 30, 0, 20));
        tique(QTime(8, 30, 1, 20));
        esperadas += caso.verificacoes;
        EXPECT_EQ(checks(), esperadas) << caso.nome;
    }
}

TEST_F(TimersPrincipalTest, AOneDigitHourNeverChecks) {
    escolherIntervalo(5);
    preencherAcesso("123456", "segredo", 1);
    // An entry matches only in the two-digit form. The tick at 20:30 also makes sure that "8:30"
    // is not read as an evening time.
    listar({"8:30", "8:30:00", " 08:30"});
    for (const QTime& hora : {QTime(8, 30, 0), QTime(8, 30, 0, 500), QTime(20, 30, 0)})
        tique(hora);
    EXPECT_EQ(checks(), 0);
}

TEST_F(TimersPrincipalTest, AListedTimeGivesOneCheckEvenWithTwoTicksInItsSecond) {
    escolherIntervalo(5);
    preencherAcesso("123456", "segredo", 1);
    // The time is listed twice and the clock ticks twice in its second, at 20 ms and at 700 ms;
    // together they must give a single check. The tick at 12:00 then shows that a later entry
    // still gets its own.
    listar({"08:30", "08:30", "12:00"});
    tique(QTime(8, 30, 0, 20));
    tique(QTime(8, 30, 0, 700));
    EXPECT_EQ(checks(), 1);
    tique(QTime(8, 30, 1, 20));
    tique(QTime(12, 0, 0, 20));
    EXPECT_EQ(checks(), 2);
}

TEST_F(TimersPrincipalTest, TheClockTimerTicksJustAfterEachSecond) {
    // The wait is worked out from the clock at each tick instead of being a fixed second, so
    // delays do not add up. At 08:29:59.400 the next second is 600 ms away.
    agora = QTime(8, 29, 59, 400);
    escolherIntervalo(5);
    EXPECT_EQ(janela->Horarios->interval(), esperaAteProximoTique(agora));
    // A coarse timer may fire a little early, which could put the tick in the second before the
    // intended one.
    EXPECT_EQ(janela->Horarios->timerType(), Qt::PreciseTimer);

    tique(QTime(8, 30, 0, 35));
    EXPECT_TRUE(janela->Horarios->isActive());
    EXPECT_EQ(janela->Horarios->interval(), esperaAteProximoTique(QTime(8, 30, 0, 35)));

    escolherIntervalo(0);
    // This stands for a tick already on its way when the user changed to an interval: it must not
    // restart the clock timer.
    tique(QTime(8, 30, 1, 20));
    EXPECT_FALSE(janela->Horarios->isActive()) << "a late tick must not bring the timer back";
}

// The real timer, ticking on its own, with a clock that stays in the listed second.
TEST_F(TimersPrincipalTest, TheRunningClockTimerChecksOnceInTheListedSecond) {
    // Set before arming, which reads the clock to get the first wait. As the clock never moves,
    // both real ticks fall in 08:30:00 and only the first may check.
    agora = QTime(8, 30, 0, 20);
    preencherAcesso("123456", "segredo", 1);
    listar({"08:30"});
    escolherIntervalo(5);
    QSignalSpy tiques(janela->Horarios, &QTimer::timeout);
    while (tiques.size() < 2)
        ASSERT_TRUE(tiques.wait(3000));
    EXPECT_EQ(checks(), 1);
}

TEST_F(TimersPrincipalTest, AddingOrRemovingATimeRearmsTheTimers) {
    auto* lista = controle<QListWidget>(janela.get(), "lbxHorarios");
    usuarioEscolhe(5);
    // Stopped by hand, so that finding it active afterwards can only mean that the button armed it
    // again; the same is done before the removal.
    janela->Horarios->stop();
    controle<QLineEdit>(janela.get(), "edtHorario")->setText("09:00");
    controle<FlatImageButton>(janela.get(), "btnAdicionar")->click();
    EXPECT_TRUE(lista->findItems("09:00", Qt::MatchExactly).size() == 1);
    EXPECT_TRUE(janela->Horarios->isActive());

    janela->Horarios->stop();
    lista->setCurrentRow(0);
    controle<FlatImageButton>(janela.get(), "btnRemover")->click();
    EXPECT_EQ(lista->count(), 0);
    EXPECT_TRUE(janela->Horarios->isActive());
    EXPECT_TRUE(caixas.seen().isEmpty());
}

TEST_F(TimersPrincipalTest, CheckNowCoolsDownBothControlsUntilItsTimerFires) {
    struct Caso {
        const char* nome;
        std::function<void()> verificarAgora;
    };
    // The button's handler is called directly, while the menu item goes through its action, so the
    // action's connection is tested too.
    const Caso casos[] = {
        {"button", [this] { janela->btnVerificarClick(); }},
        {"menu item", [this] { janela->VerificarAgora1->trigger(); }},
    };
    int esperadas = 0;
    for (const Caso& caso : casos) {
        // Both cases share one window, so the second can start only if the timer handler of the
        // first gave back both controls.
        ASSERT_TRUE(janela->btnVerificar->isEnabled()) << caso.nome;
        ASSERT_TRUE(janela->VerificarAgora1->isEnabled()) << caso.nome;
        caso.verificarAgora();
        EXPECT_EQ(checks(), ++esperadas) << caso.nome;
        EXPECT_FALSE(janela->btnVerificar->isEnabled()) << caso.nome;
        EXPECT_FALSE(janela->VerificarAgora1->isEnabled()) << caso.nome;
        EXPECT_TRUE(janela->BotaoVerificar->isActive()) << caso.nome;
        // The cooldown lasts 15 minutes (15 * 60 * 1000 ms); the test ends it by calling the
        // handler below.
        EXPECT_EQ(janela->BotaoVerificar->interval(), 900000) << caso.nome;

        janela->BotaoVerificarTimer();
        EXPECT_TRUE(janela->btnVerificar->isEnabled()) << caso.nome;
        EXPECT_TRUE(janela->VerificarAgora1->isEnabled()) << caso.nome;
        EXPECT_FALSE(janela->BotaoVerificar->isActive()) << caso.nome;
    }
}

TEST_F(TimersPrincipalTest, TheCooldownStartsEvenWhenTheCheckFails) {
    answerWithStatus(404);
    // The 404 opens one box, closed by the fixture's answerer. The cooldown must hold all the
    // same, so a failed check cannot be repeated at once.
    janela->btnVerificarClick();
    EXPECT_EQ(caixas.titles(), QStringList{"Problema na conexão"});
    EXPECT_FALSE(janela->btnVerificar->isEnabled());
    EXPECT_TRUE(janela->BotaoVerificar->isActive());
}

} // namespace
