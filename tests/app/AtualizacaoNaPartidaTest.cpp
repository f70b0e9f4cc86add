#include "app/ClienteSentinax.h"
#include "app/ui/JanelaPrincipal.h"
#include "settings/IniFile.h"
#include "support/CaminhoConfiguracoes.h"
#include "support/EndRequest.h"
#include "support/RecordingServer.h"
#include "support/SoapVersionAnswer.h"
#include "support/ui/ModalAnswerer.h"

#include <QTimer>
#include <filesystem>
#include <gtest/gtest.h>
#include <utility>

namespace {

// The main window's start-up over a settings file with an account, the service on 127.0.0.1
// answering getVersao with `codigo`; the logo address answers 404.
class AtualizacaoNaPartidaTest : public ::testing::Test {
protected:
    AtualizacaoNaPartidaTest() {
        std::filesystem::remove(settingsFilePath());
        IniFile arquivo(settingsFilePath());
        arquivo.write("QuarixAlerta", "Versao", "2.00");
        arquivo.write("Acesso", "Plano", "5");
        arquivo.write("Horario", "Intervalo", "01 Hora");
    }
    ~AtualizacaoNaPartidaTest() override { std::filesystem::remove(settingsFilePath()); }

    void responder(const std::string& codigo) {
        const std::string versao = soapVersionAnswer(
            {codigo, "Atualização obrigatória", "Instale a versão 2.1.", "", "2.1"});
        servidor.handle([versao](const httplib::Request& pedido, httplib::Response& resposta) {
            if (pedido.method == "POST")
                resposta.set_content(versao, "text/xml");
            else
                resposta.status = 404;
        });
    }

    ModalAnswerer caixas;
    RecordingServer servidor;
    ClienteSentinax cliente{{{}, [] { return true; }, {}, servidor.url()}};
};

TEST_F(AtualizacaoNaPartidaTest, ADemandedUpdateEndsTheEventLoopOnceStartUpIsDone) {
    responder("2");
    caixas.answer({"btnFechar", "btnNao"});

    cliente.criarJanelaPrincipal(false);
    const JanelaPrincipal& janela = *cliente.janelaPrincipal();

    EXPECT_EQ(caixas.titles(), (QStringList{"Problema na conexão", "Atualização obrigatória"}));
    EXPECT_TRUE(janela.isHidden());
    EXPECT_TRUE(cliente.findChild<QTimer*>("Intervalo")->isActive());
    EXPECT_TRUE(cliente.encerrado());
    EXPECT_TRUE(endRequestPending());
}

TEST_F(AtualizacaoNaPartidaTest, AFailedVersionCheckIsReportedAndStartUpGoesOn) {
    servidor.respond(404, "");

    cliente.criarJanelaPrincipal(false);
    const JanelaPrincipal& janela = *cliente.janelaPrincipal();

    EXPECT_EQ(caixas.titles(),
              (QStringList{"Problema na conexão",
                           "Erro ao tentar verificar a atualização do Sentinax!"}));
    EXPECT_TRUE(janela.isHidden());
    EXPECT_TRUE(cliente.findChild<QTimer*>("Intervalo")->isActive());
    EXPECT_FALSE(endRequestPending());
}

} // namespace
