/*
 * Checks when the schedule starts a check and how its timers are armed, using a clock the test
 * controls. The tests call Agendador's slots directly in place of waiting for the timers, and read
 * each timer's state and interval to see what was armed. Intervalo serves the fixed intervals,
 * Horarios the listed times, and BotaoVerificar the cool-down after a manual check. Changing the
 * interval from code needs programarTimers() or an emitted activated signal before the timers
 * follow.
 */
#include "account/ui/PaginaAcesso.h"
#include "platform/widgets/FlatImageButton.h"
#include "schedule/Agendador.h"
#include "schedule/ui/PaginaHorarios.h"
#include "settings/IniFile.h"
#include "support/CaminhoConfiguracoes.h"
#include "support/Controles.h"
#include "support/ui/CheckWindowFixture.h"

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
    TimersPrincipalTest() {
        answer("02", "Nada|.novo");
        createWindow([this] { return agora; });
    }

    Agendador& agendador() { return *cliente->findChild<Agendador*>(); }
    QTimer* timer(const char* nome) { return controle<QTimer>(cliente.get(), nome); }

    // setCurrentIndex() does not emit activated, which Qt keeps for the user's own choice, so the
    // timers are programmed explicitly.
    void escolherIntervalo(int indice) {
        controle<QComboBox>(janela, "cbxIntervalo")->setCurrentIndex(indice);
        cliente->programarTimers();
    }
    // The choice as the user makes it in the list.
    void usuarioEscolhe(int indice) {
        auto* lista = controle<QComboBox>(janela, "cbxIntervalo");
        lista->setCurrentIndex(indice);
        Q_EMIT lista->activated(indice);
    }
    void listar(const QStringList& horarios) {
        controle<QListWidget>(janela, "lbxHorarios")->clear();
        controle<QListWidget>(janela, "lbxHorarios")->addItems(horarios);
    }
    // Fills the page's fields only; nothing is saved. An index of -1 leaves no state chosen.
    void preencherAcesso(const QString& usuario, const QString& senha, int uf) {
        controle<QLineEdit>(janela, "edtUsuario")->setText(usuario);
        controle<QLineEdit>(janela, "edtSenha")->setText(senha);
        controle<QComboBox>(janela, "cbxUF")->setCurrentIndex(uf);
    }
    // The time must be set before conferirHorarios(), which compares the clock with the list.
    void tique(const QTime& hora) {
        agora = hora;
        agendador().conferirHorarios();
        concluirVerificacao();
    }

    QTime agora{8, 0, 0};
};

TEST_F(TimersPrincipalTest, TheIntervalTimerRunsACheckEachTime) {
    escolherIntervalo(2);
    agendador().avisarIntervalo();
    concluirVerificacao();
    agendador().avisarIntervalo();
    concluirVerificacao();
    EXPECT_EQ(checks(), 2);
    // The timer must stay active after it has fired, or the interval would give a single check.
    EXPECT_TRUE(timer("Intervalo")->isActive());
}

TEST_F(TimersPrincipalTest, TheUsersIntervalChoiceRearmsTheTimers) {
    // 0 to 4 are fixed intervals, 5 is the listed times and -1 is no choice, which stops both
    // timers. The order goes to and from 5, so each timer must also be stopped when the other
    // takes over.
    for (int indice : {5, 0, 5, 4, -1, 3}) {
        usuarioEscolhe(indice);
        EXPECT_EQ(timer("Horarios")->isActive(), indice == 5) << indice;
        EXPECT_EQ(timer("Intervalo")->isActive(), indice >= 0 && indice < 5) << indice;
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
    // checks() counts over the whole test, so the expected number is a running total.
    int esperadas = 0;
    for (const Caso& caso : casos) {
        preencherAcesso(caso.usuario, caso.senha, caso.uf);
        // One second before, on and one second after the listed 08:30. With the fields filled only
        // the middle tick may check, which adds 1; a missing field makes all three add 0.
        tique(QTime(8, 29, 59, 20));
        tique(QTime(8, 30, 0, 20));
        tique(QTime(8, 30, 1, 20));
        esperadas += caso.verificacoes;
        EXPECT_EQ(checks(), esperadas) << caso.nome;
    }
}

TEST_F(TimersPrincipalTest, AddingOrRemovingATimeRearmsTheTimers) {
    auto* lista = controle<QListWidget>(janela, "lbxHorarios");
    usuarioEscolhe(5);
    // Stopped by hand, so that finding it active afterwards proves the click armed it again.
    timer("Horarios")->stop();
    controle<QLineEdit>(janela, "edtHorario")->setText("09:00");
    controle<FlatImageButton>(janela, "btnAdicionar")->click();
    EXPECT_TRUE(lista->findItems("09:00", Qt::MatchExactly).size() == 1);
    EXPECT_TRUE(timer("Horarios")->isActive());

    // Stopped again, because the timer armed by the addition would hide a removal that arms
    // nothing. The row is selected first, as the removal acts on the chosen time.
    timer("Horarios")->stop();
    lista->setCurrentRow(0);
    controle<FlatImageButton>(janela, "btnRemover")->click();
    EXPECT_EQ(lista->count(), 0);
    EXPECT_TRUE(timer("Horarios")->isActive());
    EXPECT_TRUE(caixas.seen().isEmpty());
}

// The time field's Enter and a load change the list without arming the timers again, yet the
// clock-time timer awaits the times they list from then on.
TEST_F(TimersPrincipalTest, ATimeListedWithoutRearmingIsAwaitedToo) {
    const struct {
        const char* nome;
        std::function<void()> listar;
    } casos[] = {
        {"Enter in the time field",
         [this] {
             auto* campo = controle<QLineEdit>(janela, "edtHorario");
             campo->setText("08:30");
             QTest::keyClick(campo, Qt::Key_Return);
         }},
        {"a load",
         [this] {
             IniFile(settingsFilePath()).write("Horario", "Horario0", "08:30");
             cliente->carregarConfiguracoes();
         }},
    };
    usuarioEscolhe(5);
    // Half a second before 08:30, so the wait for that time is short and can be worked out
    // exactly.
    agora = QTime(8, 29, 59, 500);
    for (const auto& caso : casos) {
        // Empties the list, so each case starts with no time to await and adds the only one.
        listar({});
        // With nothing listed the timer still runs, at 600000 ms or ten minutes.
        ASSERT_EQ(timer("Horarios")->interval(), 600000) << caso.nome;
        caso.listar();
        EXPECT_EQ(controle<QListWidget>(janela, "lbxHorarios")->count(), 1) << caso.nome;
        // 500 ms remain until 08:30:00, and the timer adds 20 ms so that it fires just inside the
        // listed second.
        EXPECT_EQ(timer("Horarios")->interval(), 520) << caso.nome;
    }
}

TEST_F(TimersPrincipalTest, CheckNowCoolsDownBothControlsUntilItsTimerFires) {
    struct Caso {
        const char* nome;
        std::function<void()> verificarAgora;
    };
    const Caso casos[] = {
        {"button", [this] { controle<FlatImageButton>(janela, "btnVerificar")->click(); }},
        {"menu item", [this] { controle<QAction>(janela, "VerificarAgora1")->trigger(); }},
    };
    int esperadas = 0;
    for (const Caso& caso : casos) {
        // Both controls must be enabled at the start of each round; the second round depends on
        // the first having ended its cool-down.
        ASSERT_TRUE(controle<FlatImageButton>(janela, "btnVerificar")->isEnabled()) << caso.nome;
        ASSERT_TRUE(controle<QAction>(janela, "VerificarAgora1")->isEnabled()) << caso.nome;
        caso.verificarAgora();
        concluirVerificacao();
        EXPECT_EQ(checks(), ++esperadas) << caso.nome;
        EXPECT_FALSE(controle<FlatImageButton>(janela, "btnVerificar")->isEnabled()) << caso.nome;
        EXPECT_FALSE(controle<QAction>(janela, "VerificarAgora1")->isEnabled()) << caso.nome;
        EXPECT_TRUE(timer("BotaoVerificar")->isActive()) << caso.nome;
        // 900000 ms is a cool-down of 15 minutes.
        EXPECT_EQ(timer("BotaoVerificar")->interval(), 900000) << caso.nome;

        // Does what the timer would do on firing, without the wait, and must stop the timer as
        // well.
        agendador().encerrarEspera();
        EXPECT_TRUE(controle<FlatImageButton>(janela, "btnVerificar")->isEnabled()) << caso.nome;
        EXPECT_TRUE(controle<QAction>(janela, "VerificarAgora1")->isEnabled()) << caso.nome;
        EXPECT_FALSE(timer("BotaoVerificar")->isActive()) << caso.nome;
    }
}

TEST_F(TimersPrincipalTest, TheCooldownStartsEvenWhenTheCheckFails) {
    answerWithStatus(404);
    controle<FlatImageButton>(janela, "btnVerificar")->click();
    concluirVerificacao();
    // The failure is reported, yet the request did go out, and that is what starts the cool-down.
    EXPECT_EQ(caixas.titles(), QStringList{"Problema na conexão"});
    EXPECT_FALSE(controle<FlatImageButton>(janela, "btnVerificar")->isEnabled());
    EXPECT_TRUE(timer("BotaoVerificar")->isActive());
}

// Checking now sends nothing while the stored password cannot be opened: the user is told, and may
// check again at once after typing the password anew.
TEST_F(TimersPrincipalTest, ACheckThatSendsNothingStartsNoCooldown) {
    changeStoredSetting("Acesso", "Senha", "v2:" + std::string(60, 'A'));
    // No concluirVerificacao() follows here: the box is up and closed by the time click() returns,
    // and no request is under way.
    controle<FlatImageButton>(janela, "btnVerificar")->click();
    EXPECT_EQ(caixas.titles(), QStringList{"Chaveiro bloqueado"});
    EXPECT_EQ(checks(), 0);
    EXPECT_TRUE(controle<FlatImageButton>(janela, "btnVerificar")->isEnabled());
    EXPECT_TRUE(controle<QAction>(janela, "VerificarAgora1")->isEnabled());
    EXPECT_FALSE(timer("BotaoVerificar")->isActive());
}

} // namespace
