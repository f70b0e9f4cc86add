#include "app/ClienteSentinax.h"
#include "app/ui/JanelaPrincipal.h"
#include "settings/IniFile.h"
#include "support/CaminhoConfiguracoes.h"
#include "support/EndRequest.h"
#include "support/RecordingServer.h"
#include "support/SoapVersionAnswer.h"
#include "support/ui/AguardarCliente.h"
#include "support/ui/ModalAnswerer.h"

#include <QDir>
#include <QGuiApplication>
#include <QTemporaryDir>
#include <QTimer>
#include <filesystem>
#include <gtest/gtest.h>
#include <utility>

namespace {

// The main window's start-up over a settings file with an account, the service on 127.0.0.1
// answering getVersao with `codigo` and serving the installer; the logo address answers 404.
class AtualizacaoNaPartidaTest : public ::testing::Test {
protected:
    explicit AtualizacaoNaPartidaTest(ModoAtualizacao modo = ModoAtualizacao::Proprio)
        : modo_(modo) {
        std::filesystem::remove(settingsFilePath());
        IniFile arquivo(settingsFilePath());
        arquivo.write("QuarixAlerta", "Versao", "2.00");
        arquivo.write("Acesso", "Plano", "5");
        arquivo.write("Horario", "Intervalo", "01 Hora");
    }
    ~AtualizacaoNaPartidaTest() override { std::filesystem::remove(settingsFilePath()); }

    void responder(const std::string& codigo, const std::string& link = "") {
        const std::string versao = soapVersionAnswer(
            {codigo, "Atualização obrigatória", "Instale a versão 2.1.", link, "2.1"});
        servidor.handle([versao](const httplib::Request& pedido, httplib::Response& resposta) {
            if (pedido.method == "POST")
                resposta.set_content(versao, "text/xml");
            else if (pedido.path == kInstalador)
                resposta.set_content("instalador", "application/octet-stream");
            else
                resposta.status = 404;
        });
    }

    static constexpr const char* kInstalador = "/instalador/Sentinax-2.1.exe";
    const ModoAtualizacao modo_;
    ModalAnswerer caixas;
    RecordingServer servidor;
    // The home folder the client is given, with no Desktop in it.
    const QTemporaryDir casa;
    ClienteSentinax cliente{dependencias()};

private:
    ClienteSentinax::Dependencias dependencias() const {
        ClienteSentinax::Dependencias dependencias{{}, [] { return true; }, {}, servidor.url()};
        dependencias.pastasUsuario.home = casa.path().toStdString();
        dependencias.modoAtualizacao = modo_;
        return dependencias;
    }
};

// The start's window is in place before the service answers; its answer then ends the event loop.
TEST_F(AtualizacaoNaPartidaTest, ADemandedUpdateEndsTheEventLoopOnceItsBoxIsAnswered) {
    responder("2");
    caixas.answer({"btnFechar", "btnNao"});

    cliente.criarJanelaPrincipal(false);
    const JanelaPrincipal& janela = *cliente.janelaPrincipal();
    EXPECT_TRUE(janela.isHidden());
    EXPECT_TRUE(cliente.findChild<QTimer*>("Intervalo")->isActive());
    EXPECT_FALSE(cliente.encerrado());

    // Ended by the client, or by the guard with another code when the client never ends it. As in
    // the program, the boxes closing do not end it.
    QGuiApplication::setQuitOnLastWindowClosed(false);
    QTimer guarda;
    QObject::connect(&guarda, &QTimer::timeout, [] { QCoreApplication::exit(1); });
    guarda.start(60000);
    EXPECT_EQ(QCoreApplication::exec(), 0);
    QGuiApplication::setQuitOnLastWindowClosed(true);
    EXPECT_EQ(caixas.titles(), (QStringList{"Problema na conexão", "Atualização obrigatória"}));
    EXPECT_TRUE(cliente.encerrado());
}

// Where the user's folders name no Desktop, the installer goes to the home the client was given.
TEST_F(AtualizacaoNaPartidaTest, AnAcceptedInstallerGoesToTheClientsHomeWithoutADesktop) {
    responder("1", servidor.url(kInstalador));
    caixas.answer({"btnFechar", "btnSim"});

    cliente.criarJanelaPrincipal(false);
    aguardarCliente(cliente);

    EXPECT_EQ(caixas.titles(), (QStringList{"Problema na conexão", "Atualização obrigatória",
                                            "Download concluído!"}));
    EXPECT_TRUE(std::filesystem::exists(casa.filePath("Sentinax-2.1.exe").toStdString()));
    EXPECT_FALSE(cliente.encerrado());
}

TEST_F(AtualizacaoNaPartidaTest, AFailedVersionCheckIsReportedAndStartUpGoesOn) {
    servidor.respond(404, "");

    cliente.criarJanelaPrincipal(false);
    aguardarCliente(cliente);
    const JanelaPrincipal& janela = *cliente.janelaPrincipal();

    EXPECT_EQ(caixas.titles(),
              (QStringList{"Problema na conexão",
                           "Erro ao tentar verificar a atualização do Sentinax!"}));
    EXPECT_TRUE(janela.isHidden());
    EXPECT_TRUE(cliente.findChild<QTimer*>("Intervalo")->isActive());
    EXPECT_FALSE(endRequestPending());
}

// Installed from the system's package, a demanded update is told once its box is answered, nothing
// is saved, and the program keeps running.
class AtualizacaoDoPacoteNaPartidaTest : public AtualizacaoNaPartidaTest {
protected:
    AtualizacaoDoPacoteNaPartidaTest()
        : AtualizacaoNaPartidaTest(ModoAtualizacao::InstaladoPorPacote) {}
};

TEST_F(AtualizacaoDoPacoteNaPartidaTest, ADemandedUpdateIsToldAndTheProgramGoesOn) {
    responder("2", servidor.url(kInstalador));
    caixas.answer({"btnFechar", "btnFechar"});

    cliente.criarJanelaPrincipal(false);
    aguardarCliente(cliente);

    EXPECT_EQ(caixas.titles(),
              (QStringList{"Problema na conexão", "Atualização obrigatória do Sentinax"}));
    EXPECT_FALSE(cliente.encerrado());
    EXPECT_FALSE(endRequestPending());
    EXPECT_TRUE(cliente.findChild<QTimer*>("Intervalo")->isActive());
    EXPECT_TRUE(QDir(casa.path()).isEmpty());
    for (const RecordedRequest& pedido : servidor.requests())
        EXPECT_NE(pedido.path, kInstalador);
}

// The office's system settings leave updates to the package manager: the start asks nothing.
class AtualizacaoPeloPacoteNaPartidaTest : public AtualizacaoNaPartidaTest {
protected:
    AtualizacaoPeloPacoteNaPartidaTest() : AtualizacaoNaPartidaTest(ModoAtualizacao::PeloPacote) {}
};

TEST_F(AtualizacaoPeloPacoteNaPartidaTest, NoVersionCheckReachesTheService) {
    responder("2", servidor.url(kInstalador));
    caixas.answer({"btnFechar"});

    cliente.criarJanelaPrincipal(false);
    aguardarCliente(cliente);

    EXPECT_EQ(caixas.titles(), QStringList{"Problema na conexão"});
    EXPECT_TRUE(servidor.requests().empty());
    EXPECT_FALSE(cliente.encerrado());
    EXPECT_FALSE(endRequestPending());
}

} // namespace
