/*
 * Starts a real client against a local service and checks which window is in sight, which boxes
 * appear and what reaches the settings file. The start picks its window from that file, so a test
 * that needs an account writes it before the main window is made. The other tests go through the
 * first-access form, where the service's answer has to be set up before OK is clicked. Validation
 * ends asynchronously with validacaoConcluida, and most assertions about its outcome come after
 * that signal. Boxes are recorded as they open, which lets the tests check their order against the
 * windows and the file.
 */
#include "app/ClienteSentinax.h"
#include "account/ui/JanelaPrimeiroAcesso.h"
#include "app/ui/JanelaPrincipal.h"
#include "platform/widgets/FlatImageButton.h"
#include "support/ContaDeTeste.h"
#include "support/Controles.h"
#include "support/EndRequest.h"
#include "support/ui/AguardarCliente.h"
#include "support/ui/CaixasGravadas.h"
#include "support/ui/ModalAnswerer.h"

#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTest>
#include <atomic>
#include <filesystem>
#include <sys/stat.h>

namespace {

// The start of the client over a service on 127.0.0.1 and a settings folder of its own, on a
// desktop with a notification area.
class ClienteSentinaxTest : public ContaDeTeste {
protected:
    // Starts on the first-access window and confirms it with these credentials.
    JanelaPrimeiroAcesso* confirmarPrimeiroAcesso(const QString& senha) {
        cliente.iniciar();
        JanelaPrimeiroAcesso* primeiroAcesso = cliente.janelaPrimeiroAcesso();
        controle<QLineEdit>(primeiroAcesso, "edtLogin")->setText("abc");
        controle<QLineEdit>(primeiroAcesso, "edtSenha")->setText(senha);
        controle<QComboBox>(primeiroAcesso, "cbxUF")->setCurrentText("SP");
        // The spy has to be connected before the click, since it records only later emissions. Its
        // wait() runs the event loop, so the answer and any boxes are handled inside this call,
        // for at most 30 seconds.
        QSignalSpy concluida(&cliente, &ClienteSentinax::validacaoConcluida);
        controle<FlatImageButton>(primeiroAcesso, "btnOk")->click();
        EXPECT_TRUE(concluida.wait(30000)) << "the validation did not end";
        return primeiroAcesso;
    }

    // The base class is constructed before this member, so the test's environment is in place when
    // the client is made.
    ClienteSentinax cliente{{{}, [] { return true; }, {}}};
    ModalAnswerer caixas;
};

TEST_F(ClienteSentinaxTest, WithoutAnAccountOnlyTheFirstAccessWindowIsShown) {
    cliente.iniciar();

    ASSERT_NE(cliente.janelaPrimeiroAcesso(), nullptr);
    EXPECT_TRUE(cliente.janelaPrimeiroAcesso()->isVisible());
    EXPECT_EQ(cliente.janelaPrincipal(), nullptr);
    // The file comes into being only with an accepted login; showing the form must leave nothing
    // on disk.
    EXPECT_FALSE(std::filesystem::exists(caminhoConfiguracoes()));
}

TEST_F(ClienteSentinaxTest, ClosingTheFirstAccessWindowEndsTheProgram) {
    cliente.iniciar();

    // Closing by hand gives up the start. The test looks for the pending request to end, as the
    // program itself has to go on running the remaining tests.
    cliente.janelaPrimeiroAcesso()->close();

    EXPECT_TRUE(endRequestPending());
    EXPECT_EQ(cliente.janelaPrincipal(), nullptr);
}

// While the publisher weighs the credentials the window goes on, shows that it waits and sends
// nothing twice; the answer then arrives as usual.
TEST_F(ClienteSentinaxTest, TheFirstAccessWindowWaitsForTheAnswerWithoutSendingTwice) {
    // Atomic because the handler reads it on a thread of the HTTP server while the test sets it on
    // its own.
    std::atomic<bool> liberado = false;
    const std::string corpo = respostaValidaLogin(loginAceito());
    servidor.handle([&, corpo](const httplib::Request& pedido, httplib::Response& resposta) {
        // Holds the answer back in steps of 10 ms. The loop also ends when the service is
        // stopping, so a request still held does not block the shutdown.
        while (!liberado && servidor.waitUnlessStopping(std::chrono::milliseconds(10))) {
        }
        // Only the login call gets the prepared body; requests with another SOAPAction get a 404.
        if (pedido.get_header_value("SOAPAction").find("validaLogin") != std::string::npos)
            resposta.set_content(corpo, "text/xml; charset=utf-8");
        else
            resposta.status = 404;
    });
    cliente.iniciar();
    JanelaPrimeiroAcesso* primeiroAcesso = cliente.janelaPrimeiroAcesso();
    controle<QLineEdit>(primeiroAcesso, "edtLogin")->setText("abc");
    controle<QLineEdit>(primeiroAcesso, "edtSenha")->setText("s3Cr!t");
    controle<QComboBox>(primeiroAcesso, "cbxUF")->setCurrentText("SP");
    QSignalSpy concluida(&cliente, &ClienteSentinax::validacaoConcluida);
    auto* ok = controle<FlatImageButton>(primeiroAcesso, "btnOk");

    ok->click();
    // Once the service has counted the request and while the answer is still held, the client is
    // certain to be waiting, so the next checks cannot race the reply.
    ASSERT_TRUE(QTest::qWaitFor([this] { return pedidosDeLogin() == 1; }, 30000));
    EXPECT_FALSE(ok->isEnabled());
    EXPECT_EQ(primeiroAcesso->cursor().shape(), Qt::BusyCursor);
    // click() does nothing on a disabled button, so the signal is emitted directly. This shows
    // that the client itself refuses a second request, whatever the state of the button.
    Q_EMIT ok->clicked();
    EXPECT_TRUE(caixas.seen().isEmpty());

    liberado = true;
    ASSERT_TRUE(concluida.wait(30000));
    // Still 1 after the forced second signal: the repeat was dropped, not queued until the first
    // answer came.
    EXPECT_EQ(pedidosDeLogin(), 1);
    // A recorded box is its title and text joined by "|". Only the first is compared because the
    // main window's start adds others.
    EXPECT_EQ(caixas.seen().first(), "Bem-vindo!|Seu acesso foi liberado.");
    EXPECT_TRUE(ok->isEnabled());
    EXPECT_NE(primeiroAcesso->cursor().shape(), Qt::BusyCursor);
}

// The main window's start shows its own boxes (the logo, the version) after the welcome.
TEST_F(ClienteSentinaxTest, AnAcceptedFirstLoginLeavesOnlyTheMainWindowInSight) {
    responder(loginAceito());
    // Both flags start false, so the test also fails if no box ever opens to set them.
    bool semJanelaPrincipalDuranteACaixa = false;
    bool arquivoGravadoAntesDaCaixa = false;
    // Runs while the welcome box is still open, the one moment that shows the order: file written,
    // box shown, main window created. The callback has to close the box itself, or the start would
    // stay held by it.
    caixas.onNextBox([&](QWidget* caixa) {
        semJanelaPrincipalDuranteACaixa = cliente.janelaPrincipal() == nullptr;
        arquivoGravadoAntesDaCaixa = std::filesystem::exists(caminhoConfiguracoes());
        caixa->findChild<QAbstractButton*>("btnFechar")->click();
    });

    JanelaPrimeiroAcesso* primeiroAcesso = confirmarPrimeiroAcesso("s3Cr!t");

    EXPECT_TRUE(semJanelaPrincipalDuranteACaixa);
    EXPECT_TRUE(arquivoGravadoAntesDaCaixa);
    EXPECT_EQ(caixas.seen().first(), "Bem-vindo!|Seu acesso foi liberado.");
    ASSERT_NE(cliente.janelaPrincipal(), nullptr);
    EXPECT_TRUE(cliente.janelaPrincipal()->isVisible());
    EXPECT_FALSE(cliente.janelaPrincipal()->isMinimized());
    EXPECT_FALSE(primeiroAcesso->isVisible());
    // The first-access window goes out of sight here without the request to end that closing it by
    // hand makes.
    EXPECT_FALSE(endRequestPending());
}

TEST_F(ClienteSentinaxTest, ARejectedFirstLoginKeepsTheWindowAsTyped) {
    // Taking the accepted answer and changing three fields keeps the refusal identical in
    // everything else.
    RetornoValidaLogin recusa = loginAceito();
    recusa.Codigo = "02";
    recusa.Titulo = "Acesso negado";
    recusa.Mensagem = "Usuário ou senha inválidos.";
    responder(recusa);

    JanelaPrimeiroAcesso* primeiroAcesso = confirmarPrimeiroAcesso("errada");

    EXPECT_EQ(caixas.seen(), QStringList{"Acesso negado|Usuário ou senha inválidos."});
    EXPECT_TRUE(primeiroAcesso->isVisible());
    // The typed password stays in place, so the user can correct it and confirm again.
    EXPECT_EQ(controle<QLineEdit>(primeiroAcesso, "edtSenha")->text(), "errada");
    EXPECT_EQ(cliente.janelaPrincipal(), nullptr);
    EXPECT_FALSE(std::filesystem::exists(caminhoConfiguracoes()));
    EXPECT_FALSE(endRequestPending());
}

TEST_F(ClienteSentinaxTest, AnAccountThatCannotBeStoredEndsTheProgramWithoutTheResultBox) {
    responder(loginAceito());
    // Mode 0555 takes away write permission on the folder, so the settings file cannot be created
    // in it. This needs an ordinary user, as root is not bound by these bits.
    ASSERT_EQ(::chmod(pasta.path().toUtf8().constData(), 0555), 0);

    confirmarPrimeiroAcesso("s3Cr!t");

    ::chmod(pasta.path().toUtf8().constData(), 0755);
    EXPECT_FALSE(std::filesystem::exists(caminhoConfiguracoes()));
    // The whole list is compared: although the publisher accepted the login, no welcome box may
    // come before or after the failure.
    EXPECT_EQ(caixas.seen(),
              QStringList{"Não foi possível carregar suas configurações de usuário!|Talvez seja "
                          "por causa do firewall de sua máquina. Peça ao administrador da rede "
                          "para verificar o que houve."});
    EXPECT_EQ(cliente.janelaPrincipal(), nullptr);
    EXPECT_TRUE(cliente.encerrado());
    EXPECT_TRUE(endRequestPending());
}

TEST_F(ClienteSentinaxTest, WithAnAccountTheMainWindowStartsWithdrawnIntoTheTray) {
    // A Plano with a value is enough to count as an account; no login or password is needed to
    // reach the main window.
    escreverConfiguracoes("[Acesso]\r\nPlano=5\r\n");

    cliente.iniciar();

    EXPECT_EQ(cliente.janelaPrimeiroAcesso(), nullptr);
    ASSERT_NE(cliente.janelaPrincipal(), nullptr);
    EXPECT_FALSE(cliente.janelaPrincipal()->isVisible());
    // Hidden in the normal state: nothing tells the window manager it starts minimised.
    EXPECT_FALSE(cliente.janelaPrincipal()->isMinimized());
}

// What is in force is the load until a page is edited, then the edit, saved or not; the next load
// puts the file's values back in force. Texts the pages would show otherwise are read as they
// show them.
TEST_F(ClienteSentinaxTest, TheSettingsInForceAreTheLoadWithThePagesUnsavedEdits) {
    using namespace configuracoes;
    // The interval is written in lower case on purpose: "personalizado" must still be read as
    // Intervalo::Personalizado.
    escreverConfiguracoes("[Acesso]\r\nPlano=5\r\nLogin=abc\r\n"
                          "[Aviso]\r\nModo=Alerta\r\nDuracao=15\r\nSemPub=1\r\n"
                          "[Horario]\r\nIntervalo=personalizado\r\nHorario0=08:30\r\n");
    cliente.iniciar();
    // Held by reference, so the later checks see each edit and reload without asking the client
    // again.
    const Preferencias& emVigor = cliente.preferenciasEmVigor();
    const Notificacoes lidas{ModoAviso::Alerta, std::chrono::seconds(15), true};
    EXPECT_EQ(emVigor.notificacoes, lidas);
    EXPECT_EQ(emVigor.horarios, (Horarios{Intervalo::Personalizado, {"08:30"}}));

    JanelaPrincipal* janela = cliente.janelaPrincipal();
    cliente.paginas();
    EXPECT_EQ(emVigor.acesso.login, "ABC");
    controle<QRadioButton>(janela, "rdbAbrirPubNavegador")->click();
    // Index 0 is the "05" entry, so the duration in force goes from 15 to 5 seconds.
    controle<QComboBox>(janela, "cbxAvisoVisivelDurante")->setCurrentIndex(0);
    controle<QListWidget>(janela, "lbxHorarios")->addItem("09:00");
    EXPECT_EQ(emVigor.notificacoes,
              (Notificacoes{ModoAviso::Navegador, std::chrono::seconds(5), true}));
    EXPECT_EQ(emVigor.horarios.horarios, (QStringList{"08:30", "09:00"}));
    // The edits are in force but not in the file, which still holds Alerta and 15 seconds.
    EXPECT_EQ(cliente.arquivoConfiguracoes().difere(emVigor.notificacoes), true);

    // Loading again without saving drops the edits, and the added 09:00 goes with them.
    ASSERT_TRUE(cliente.carregarConfiguracoes());
    EXPECT_EQ(emVigor.notificacoes, lidas);
    EXPECT_EQ(emVigor.horarios.horarios, QStringList{"08:30"});
}

// Until the main window exists a failure is put before the user; afterwards it is only logged,
// so that the window is never covered by error boxes.
TEST_F(ClienteSentinaxTest, FailuresAreShownOnlyUntilTheMainWindowExists) {
    QStringList mostradas;
    ClienteSentinax::Dependencias dependencias{{}, [] { return true; }, {}};
    // The callback keeps a reference to the list, which is declared before the client and so
    // outlives it.
    dependencias.relatorAntesDaJanela = [&](const QString& descricao) { mostradas << descricao; };
    ClienteSentinax comRelator(std::move(dependencias));
    escreverConfiguracoes("[Acesso]\r\nPlano=5\r\n");

    comRelator.relatarFalha("antes");
    comRelator.iniciar();
    comRelator.relatarFalha("depois");

    EXPECT_EQ(mostradas, QStringList{"antes"});
}

TEST_F(ClienteSentinaxTest, ItsBoxesAreTheOnesItIsGiven) {
    CaixasGravadas gravadas;
    // Nothing is expected to listen on port 9 of the loopback address, so the connection fails and
    // the client has a box to show.
    ClienteSentinax::Dependencias dependencias{{}, [] { return true; }, {}, "http://127.0.0.1:9/"};
    // The client gets a plain pointer, so the recorder is declared first and destroyed after it.
    dependencias.caixas = &gravadas;
    ClienteSentinax comCaixas(std::move(dependencias));
    escreverConfiguracoes("[Acesso]\r\nPlano=5\r\n");

    comCaixas.criarJanelaPrincipal(false);
    aguardarCliente(comCaixas);

    EXPECT_TRUE(gravadas.titles().contains("Problema na conexão"))
        << gravadas.seen().join("\n").toStdString();
    // The fixture's own answerer must see nothing: a box recorded here would have bypassed the
    // object the client was given.
    EXPECT_TRUE(caixas.seen().isEmpty()) << caixas.seen().join("\n").toStdString();
}

} // namespace
