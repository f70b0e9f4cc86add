#include "account/ui/JanelaPrimeiroAcesso.h"
#include "app/ClienteSentinax.h"
#include "appearance/ui/PaginaNotificacoes.h"
#include "platform/widgets/FlatImageButton.h"
#include "support/ContaDeTeste.h"
#include "support/Controles.h"
#include "support/ui/AguardarCliente.h"
#include "support/ui/DefinidoPeloEscritorio.h"
#include "support/ui/ModalAnswerer.h"

#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QSignalSpy>
#include <filesystem>

namespace {

// The client started under an office's system settings file ($XDG_CONFIG_DIRS/Sentinax/
// Sentinax.dat), which names the publisher on 127.0.0.1 instead of the environment.
class EscritorioTest : public ContaDeTeste {
protected:
    EscritorioTest() {
        const std::string xdg = pasta.filePath("xdg").toStdString();
        std::filesystem::create_directories(xdg + "/Sentinax");
        gravarArquivo(xdg + "/Sentinax/Sentinax.dat",
                      "[Acesso]\r\nUF=RJ\r\n[Aviso]\r\nModo=Navegador\r\nDuracao=15\r\n"
                      "[Sistema]\r\nServidor=" +
                          servidor.url() + "\r\nBloqueadas=Aviso/Modo\r\n");
        ambiente.set("XDG_CONFIG_DIRS", "/nenhuma:" + xdg);
        ambiente.unset("SENTINAX_SERVICE_URL");
    }

    // The client as the start makes it: its folders, endpoint and office read from the
    // environment.
    ClienteSentinax& cliente() {
        if (!cliente_)
            cliente_.emplace(ClienteSentinax::Dependencias{{}, [] { return true; }, {}});
        return *cliente_;
    }

    ModalAnswerer caixas;

private:
    std::optional<ClienteSentinax> cliente_;
};

// With the state and the address preset, the first access asks only for the login and password;
// the new file leaves the locked mode to the office.
TEST_F(EscritorioTest, TheFirstAccessNeedsOnlyTheLoginAndPassword) {
    responder(loginAceito());
    cliente().iniciar();
    JanelaPrimeiroAcesso* primeiroAcesso = cliente().janelaPrimeiroAcesso();
    ASSERT_NE(primeiroAcesso, nullptr);
    auto* uf = controle<QComboBox>(primeiroAcesso, "cbxUF");
    EXPECT_EQ(uf->currentText(), "RJ");
    EXPECT_TRUE(uf->isEnabled());

    controle<QLineEdit>(primeiroAcesso, "edtLogin")->setText("abc");
    controle<QLineEdit>(primeiroAcesso, "edtSenha")->setText("s3Cr!t");
    QSignalSpy concluida(&cliente(), &ClienteSentinax::validacaoConcluida);
    controle<FlatImageButton>(primeiroAcesso, "btnOk")->click();
    ASSERT_TRUE(concluida.wait(30000));

    ASSERT_EQ(pedidosDeLogin(), 1);
    for (const RecordedRequest& pedido : servidor.requests()) {
        if (pedido.header("SOAPAction").find("validaLogin") != std::string::npos) {
            EXPECT_NE(pedido.body.find(">RJ<"), std::string::npos) << pedido.body;
        }
    }
    const std::string gravado = configuracoes();
    EXPECT_NE(gravado.find("\r\nUF=RJ\r\n"), std::string::npos) << gravado;
    EXPECT_NE(gravado.find("[Aviso]\r\nDuracao=15\r\nSemPub=0\r\n"), std::string::npos) << gravado;
    EXPECT_EQ(gravado.find("Modo="), std::string::npos) << gravado;
    aguardarCliente(cliente());
}

// The locked mode shows the office's value, disabled, and a save leaves the user's stale line as it
// was: the office's value stays in force.
TEST_F(EscritorioTest, TheLockedModeIsTheOfficesAndNoSaveWritesIt) {
    const std::string antes = "[Acesso]\r\nPlano=2\r\nLogin=ABC\r\nSenha=x\r\nUF=SP\r\n"
                              "[Aviso]\r\nModo=Alerta\r\nSemPub=0\r\n";
    escreverConfiguracoes(antes);
    cliente().criarJanelaPrincipal(false);
    aguardarCliente(cliente());
    PaginaNotificacoes& pagina = *cliente().paginas().notificacoes;
    auto* navegador = controle<QRadioButton>(&pagina, "rdbAbrirPubNavegador");
    auto* alerta = controle<QRadioButton>(&pagina, "rdbAvisoCantoInferior");

    EXPECT_TRUE(navegador->isChecked());
    EXPECT_TRUE(definidoPeloEscritorio(navegador));
    EXPECT_TRUE(definidoPeloEscritorio(alerta));
    EXPECT_EQ(cliente().preferenciasEmVigor().notificacoes.modo,
              configuracoes::ModoAviso::Navegador);
    EXPECT_EQ(cliente().preferenciasEmVigor().acesso.uf, "SP");
    EXPECT_TRUE(cliente().gravarConfiguracoes());

    EXPECT_EQ(configuracoes(), "[Acesso]\r\nPlano=2\r\nLogin=ABC\r\nSenha=x\r\nUF=SP\r\n"
                               "[Aviso]\r\nModo=Alerta\r\nSemPub=0\r\nDuracao=15\r\n"
                               "[Horario]\r\nIntervalo=\r\n");
    ASSERT_TRUE(cliente().carregarConfiguracoes());
    EXPECT_EQ(cliente().preferenciasEmVigor().notificacoes.modo,
              configuracoes::ModoAviso::Navegador);
}

} // namespace
