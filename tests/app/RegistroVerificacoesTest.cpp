/*
 * Checks what the log says about each check and what it must leave out. The fixture fixes the
 * server's answer and the clock, the tests start checks by calling Agendador or using the window's
 * controls, and concluirVerificacao() follows each start before the next step. The recorded lines
 * are then compared with the reason, the result and the account's secrets.
 */
#include "platform/widgets/FlatImageButton.h"
#include "schedule/Agendador.h"
#include "support/Controles.h"
#include "support/RegistroCapturado.h"
#include "support/ui/CheckWindowFixture.h"

#include <QAction>
#include <QComboBox>
#include <QListWidget>
#include <QRegularExpression>

namespace {

// The main window over a publisher that answers "01", its clock set by the test, its log recorded.
class RegistroVerificacoesTest : public CheckWindowFixture {
protected:
    RegistroVerificacoesTest() {
        answer("01", "Você possui 2 publicações.| Última hoje.");
        // The clock reads agora at each call, so a test moves the time just by assigning to it.
        createWindow([this] { return agora; });
    }

    Agendador& agendador() { return *cliente->findChild<Agendador*>(); }

    QTime agora{8, 0, 0};
    const RegistroCapturado registro;
};

// The interval's timer, a listed clock time, and "Verificar Agora" in the window and in the tray.
TEST_F(RegistroVerificacoesTest, EachCheckSaysWhyItRanWhatCameAndHowLongItTook) {
    agendador().avisarIntervalo();
    concluirVerificacao();

    // Index 5 is the choice that works by listed times. Setting it from code does not count as the
    // user's choice, so programarTimers() is called to arm the timers.
    controle<QComboBox>(janela, "cbxIntervalo")->setCurrentIndex(5);
    cliente->programarTimers();
    controle<QListWidget>(janela, "lbxHorarios")->addItem("08:30");
    // 20 ms after 08:30, still within the second that the listed time names.
    agora = QTime(8, 30, 0, 20);
    agendador().conferirHorarios();
    concluirVerificacao();

    controle<FlatImageButton>(janela, "btnVerificar")->click();
    concluirVerificacao();
    // The click above disabled both controls for the cool-down; without ending it, the tray item
    // could not start the fourth check.
    agendador().encerrarEspera();
    controle<QAction>(janela, "VerificarAgora1")->trigger();
    concluirVerificacao();

    ASSERT_EQ(checks(), 4);
    const QStringList linhas = registro.linhas("sentinax.check");
    ASSERT_EQ(linhas.size(), 4) << linhas.join('\n').toStdString();
    const QStringList motivos{"intervalo", "horário", "Verificar Agora", "Verificar Agora"};
    for (int i = 0; i < 4; ++i) {
        // The pattern is anchored at both ends and leaves only the duration open, so extra text in
        // a line would fail.
        const QRegularExpression esperada(
            "^verificação \\(" + motivos[i] +
            "\\): publicações à espera, código \"01\", contagem \"Você possui 2 publicações\\.\", "
            "\\d+ ms$");
        EXPECT_TRUE(esperada.match(linhas[i]).hasMatch()) << linhas[i].toStdString();
    }
}

// Neither the password nor the site's link, which carries the account, reaches the log, whatever
// the check found.
TEST_F(RegistroVerificacoesTest, NothingOfTheAccountIsLogged) {
    // Three failures and one success, since each takes another path to the log.
    const std::function<void()> respostas[] = {
        [this] { answerFault(); }, [this] { answerWithStatus(404); },
        [this] { answerWithoutRecord(); }, [this] { answer("01", "3 novas|hoje"); }};
    for (const std::function<void()>& responder : respostas) {
        responder();
        agendador().avisarIntervalo();
        concluirVerificacao();
    }

    ASSERT_EQ(checks(), 4);
    // The secrets are sought in the lines of all categories, not just those of sentinax.check.
    const QStringList linhas = registro.todas();
    EXPECT_EQ(registro.linhas("sentinax.check").size(), 4);
    for (const QString& linha : linhas) {
        EXPECT_FALSE(linha.contains("segredo")) << linha.toStdString();
        EXPECT_FALSE(linha.contains("/entrar/")) << linha.toStdString();
        EXPECT_FALSE(linha.contains("Envelope")) << linha.toStdString();
    }
}

} // namespace
