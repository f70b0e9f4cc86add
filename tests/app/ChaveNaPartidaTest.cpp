/*
 * Checks a start in which the keyring answers late, refuses, or is overtaken by the user closing
 * the window. ChaveiroDeTeste plays the keyring and leaves a request open until the test calls
 * responder(), so the client can be examined before and after the answer. It has to exist before
 * cliente.iniciar(), and the event loop has to turn before a check that something did not happen.
 */
#include "account/ui/JanelaPrimeiroAcesso.h"
#include "app/ClienteSentinax.h"
#include "platform/widgets/FlatImageButton.h"
#include "settings/IniFile.h"
#include "settings/SenhaArmazenada.h"
#include "support/ChaveiroDeTeste.h"
#include "support/ContaDeTeste.h"
#include "support/Controles.h"
#include "support/EndRequest.h"
#include "support/VoltasDoLaco.h"
#include "support/ui/ModalAnswerer.h"

#include <QComboBox>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>
#include <filesystem>

namespace {

using Status = KeyringReply::Status;

// The client's start while the keyring has not answered yet (its prompt on screen, say).
class ChaveNaPartida : public ContaDeTeste {
protected:
    // The password sealed with the key the keyring answers chaveGuardada('k') with.
    static std::string seladaComAChaveDoChaveiro(const std::string& senha) {
        // Lives for this call alone, so the test can then set up a keyring of its own that has not
        // answered yet.
        ChaveiroDeTeste chaveiro;
        QObject contexto;
        bool pronta = false;
        // The request has to be pending before responder() can answer it, and the subscription is
        // held until the callback has set pronta. Only then is the key there for
        // senhaParaArquivo().
        const KeyringKeySubscription inscricao =
            prepareKeyringKey(&contexto, [&] { pronta = true; });
        EXPECT_TRUE(chaveiro.responder(chaveGuardada('k')));
        EXPECT_TRUE(QTest::qWaitFor([&] { return pronta; }, 10000));
        return senhaParaArquivo(senha, pastaDaChave());
    }

    JanelaPrimeiroAcesso* confirmarPrimeiroAcesso() {
        cliente.iniciar();
        JanelaPrimeiroAcesso* primeiroAcesso = cliente.janelaPrimeiroAcesso();
        controle<QLineEdit>(primeiroAcesso, "edtLogin")->setText("abc");
        controle<QLineEdit>(primeiroAcesso, "edtSenha")->setText("s3Cr!t");
        controle<QComboBox>(primeiroAcesso, "cbxUF")->setCurrentText("SP");
        controle<FlatImageButton>(primeiroAcesso, "btnOk")->click();
        // Waits for the login request to reach the server, then lets the loop turn so the client
        // can deal with the reply. The callers keep the keyring silent until this returns.
        EXPECT_TRUE(QTest::qWaitFor([this] { return pedidosDeLogin() == 1; }, 30000));
        EXPECT_TRUE(lacoGirou());
        return primeiroAcesso;
    }

    ClienteSentinax cliente{{{}, [] { return true; }, {}}};
    ModalAnswerer caixas;
};

TEST_F(ChaveNaPartida, TheMainWindowComesOnceTheKeyringAnswersAndOpensThePassword) {
    escreverConfiguracoes("[Acesso]\r\nPlano=5\r\nLogin=abc\r\nSenha=" +
                          seladaComAChaveDoChaveiro("s3Cr!t") + "\r\nUF=SP\r\n");
    ChaveiroDeTeste chaveiro;

    cliente.iniciar();
    // Gives a window opened too early the chance to appear before it is ruled out.
    ASSERT_TRUE(lacoGirou());
    EXPECT_EQ(cliente.janelaPrincipal(), nullptr);
    // The client asks this keyring itself, although the helper has already obtained the same key
    // from another one.
    EXPECT_EQ(chaveiro.pedidos().size(), 1u);

    ASSERT_TRUE(chaveiro.responder(chaveGuardada('k')));
    ASSERT_TRUE(QTest::qWaitFor([this] { return cliente.janelaPrincipal() != nullptr; }, 10000));
    EXPECT_EQ(cliente.preferenciasEmVigor().acesso.senha, "s3Cr!t");
    EXPECT_FALSE(cliente.preferenciasEmVigor().acesso.senhaBloqueada);
}

struct ChaveDoPrimeiroAcesso {
    const char* caso;
    KeyringReply resposta;
    const char* prefixo; // of the stored password: the keyring's key, or the file's
};

class ChaveNaPartidaDoPrimeiroAcesso : public ChaveNaPartida,
                                       public ::testing::WithParamInterface<ChaveDoPrimeiroAcesso> {
};

// The window shows it waits until the key is known; the account is then stored, sealed with the
// keyring's key or, the keyring refusing, the file's.
TEST_P(ChaveNaPartidaDoPrimeiroAcesso, TheAccountIsStoredOnceTheKeyIsKnown) {
    responder(loginAceito());
    ChaveiroDeTeste chaveiro;
    QSignalSpy concluida(&cliente, &ClienteSentinax::validacaoConcluida);

    JanelaPrimeiroAcesso* primeiroAcesso = confirmarPrimeiroAcesso();
    EXPECT_TRUE(caixas.seen().isEmpty());
    EXPECT_EQ(primeiroAcesso->cursor().shape(), Qt::BusyCursor);
    // Nothing is written while the key is unknown, since the answer decides between a v2: and a
    // v1: password.
    EXPECT_FALSE(std::filesystem::exists(caminhoConfiguracoes()));

    ASSERT_TRUE(chaveiro.responder(GetParam().resposta));
    // wait() takes only a signal emitted after it is called, so this relies on the validation
    // finishing in the event loop and not inside responder().
    ASSERT_TRUE(concluida.wait(30000));
    EXPECT_EQ(caixas.seen().first(), "Bem-vindo!|Seu acesso foi liberado.");
    const std::string senha = IniFile(caminhoConfiguracoes()).read("Acesso", "Senha");
    // rfind() from position 0 can match only at the start, so this tests the prefix.
    EXPECT_EQ(senha.rfind(GetParam().prefixo, 0), 0u) << senha;
    // Whichever key sealed it, the stored text has to open to what was typed.
    EXPECT_EQ(senhaDoArquivo(senha, pastaDaChave()), "s3Cr!t");
}

INSTANTIATE_TEST_SUITE_P(Respostas, ChaveNaPartidaDoPrimeiroAcesso,
                         ::testing::Values(ChaveDoPrimeiroAcesso{"Kept", chaveGuardada('k'), "v2:"},
                                           ChaveDoPrimeiroAcesso{
                                               "Refused", {Status::Failed, {}}, "v1:"}),
                         [](const auto& info) { return std::string(info.param.caso); });

// Closing the window before the keyring answered ends the program; the answer, when it comes,
// stores and shows nothing.
TEST_F(ChaveNaPartida, ClosingTheFirstAccessWindowBeforeTheKeyringAnswersEndsTheProgram) {
    responder(loginAceito());
    ChaveiroDeTeste chaveiro;
    JanelaPrimeiroAcesso* primeiroAcesso = confirmarPrimeiroAcesso();

    primeiroAcesso->close();
    ASSERT_TRUE(chaveiro.responder(chaveGuardada('k')));

    EXPECT_TRUE(endRequestPending());
    // The loop turns after the late answer, so a box, a file or a window it caused would show up
    // in the checks below.
    EXPECT_TRUE(lacoGirou());
    EXPECT_TRUE(caixas.seen().isEmpty());
    EXPECT_FALSE(std::filesystem::exists(caminhoConfiguracoes()));
    EXPECT_EQ(cliente.janelaPrincipal(), nullptr);
}

} // namespace
