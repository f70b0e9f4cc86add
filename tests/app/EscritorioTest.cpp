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
        std::filesystem::create_directories(xdg_ + "/Sentinax");
        escreverSistema();
        ambiente.set("XDG_CONFIG_DIRS", "/nenhuma:" + xdg_);
        ambiente.unset("SENTINAX_SERVICE_URL");
    }

    // The office's file, with more lines of [Sistema]; read when the client is made.
    void escreverSistema(const std::string& maisDoSistema = {}) {
        gravarArquivo(xdg_ + "/Sentinax/Sentinax.dat",
                      "[Acesso]\r\nUF=RJ\r\n[Aviso]\r\nModo=Navegador\r\nDuracao=15\r\n"
                      "[Sistema]\r\nServidor=" +
                          servidor.url() + "\r\nBloqueadas=Aviso/Modo\r\n" + maisDoSistema);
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
    const std::string xdg_ = pasta.filePath("xdg").toStdString();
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

// Atualizacao=Pacote leaves new versions to the package manager: the start asks the publisher
// nothing about them. Without it the same start asks once.
class EscritorioAtualizacaoTest
    : public EscritorioTest,
      public ::testing::WithParamInterface<std::pair<std::string, int>> {};

TEST_P(EscritorioAtualizacaoTest, TheOfficeDecidesWhetherTheStartAsksForANewVersion) {
    const auto& [sistema, pedidosDeVersao] = GetParam();
    escreverSistema(sistema);
    escreverConfiguracoes("[QuarixAlerta]\r\nVersao=2.00\r\n[Acesso]\r\nPlano=2\r\nLogin=ABC\r\n"
                          "Senha=x\r\nUF=SP\r\n");
    cliente().criarJanelaPrincipal(false);
    aguardarCliente(cliente());

    int pedidos = 0;
    for (const RecordedRequest& pedido : servidor.requests())
        pedidos += pedido.header("SOAPAction").find("getVersao") != std::string::npos;
    EXPECT_EQ(pedidos, pedidosDeVersao);
}

INSTANTIATE_TEST_SUITE_P(Modos, EscritorioAtualizacaoTest,
                         ::testing::Values(std::pair<std::string, int>{"", 1},
                                           std::pair<std::string, int>{"Atualizacao=Pacote\r\n", 0},
                                           std::pair<std::string, int>{"atualizacao=pacote\r\n",
                                                                       0}),
                         [](const auto& caso) {
                             return std::string(caso.index == 0   ? "SemAtualizacao"
                                                : caso.index == 1 ? "Pacote"
                                                                  : "PacoteEmMinusculas");
                         });

} // namespace
