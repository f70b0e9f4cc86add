/*
 * Checks the limits and the endpoint under which the program talks to its servers. The RedeTest
 * fixture joins a server that trickles its answer to a Rede with a one-second deadline, so a
 * service call and a logo download must both be cut off part way. The plain tests cover the
 * default limits, the order in which an endpoint is chosen, and the environment's override of the
 * service deadline.
 */
#include "app/Rede.h"
#include "check/ConsultaPublicacoes.h"
#include "settings/ArquivoConfiguracoes.h"
#include "support/ArquivoConfiguracao.h"
#include "support/CaminhoConfiguracoes.h"
#include "support/PastasDeTeste.h"
#include "support/RecordingServer.h"
#include "support/ScopedEnvironment.h"
#include "support/ui/ModalAnswerer.h"
#include "update/Logo.h"

#include <chrono>

namespace {

using namespace std::chrono_literals;

// Short bounds, so that only the deadline can end a transfer that trickles a byte now and then.
Rede::Limites limitesCurtos() {
    Rede::Limites limites;
    for (HttpLimits* limite : {&limites.servico, &limites.logo, &limites.instalador}) {
        // An hour without data and a floor of one byte per second cannot end a transfer within the
        // one-second deadline, so a cut can only come from the deadline.
        limite->stallTimeout = std::chrono::hours(1);
        limite->minBytesPerSecond = 1;
        limite->deadline = 1s;
    }
    return limites;
}

// A service and a logo that send a few bytes at a time, never the whole answer in time.
class RedeTest : public ArquivoConfiguracao {
protected:
    // The base class prepares the settings first; the trickling answer must be in place before a
    // test makes its call.
    void SetUp() override {
        ArquivoConfiguracao::SetUp();
        servidor.respondTrickling(200, corpo, 200ms);
    }

    const std::string corpo = std::string(4096, 'x');
    ModalAnswerer caixas;
    RecordingServer servidor;
    // Declared after servidor because its initializer asks for the server's address, and members
    // are built in the order of their declaration.
    Rede rede{limitesCurtos(), servidor.url()};
};

TEST_F(RedeTest, AServiceCallPastItsDeadlineEndsAsALostConnection) {
    const ContaConsultada conta =
        lerContaConsultada(ArquivoConfiguracoes(settingsFilePath(), pastaDaChave()));
    EXPECT_EQ(consultarPublicacoes(rede.servico(), conta).situacao,
              PublicacoesConsultadas::Situacao::SemConexao);
    // Fewer bytes sent than the body holds shows that the transfer was cut short, not completed
    // and then refused.
    EXPECT_LT(servidor.trickledBytes(), corpo.size());
}

TEST_F(RedeTest, ALogoPastItsDeadlineEndsAsALostConnection) {
    EXPECT_FALSE(obterLogo(rede.logo(), servidor.url("/logo.jpg")));

    EXPECT_LT(servidor.trickledBytes(), corpo.size());
}

TEST(Rede, EachTransferHasAnOverallDeadlineAndDownloadsASpeedFloor) {
    const Rede::Limites padrao;
    EXPECT_EQ(padrao.servico.deadline, 90s);
    // The floor must be above 1 byte per second, since a download trickling at that rate would
    // otherwise go on until its deadline.
    for (const HttpLimits& download : {padrao.logo, padrao.instalador}) {
        EXPECT_GT(download.deadline.count(), 0);
        EXPECT_GT(download.minBytesPerSecond, 1);
    }
}

// The environment first, when not empty, for tests and support; then the office's Servidor; then
// the build's.
TEST(Rede, TheEnvironmentNamesTheEndpointWhenNotEmpty) {
    // A null valor leaves the variable unset and "" sets it empty; both fall through to the
    // office's address, or to the built-in one when that is empty too.
    const struct {
        const char* valor;
        std::string doEscritorio, endereco;
    } casos[] = {
        {nullptr, "", SENTINAX_DEFAULT_ENDPOINT},
        {"", "", SENTINAX_DEFAULT_ENDPOINT},
        {"http://127.0.0.1:1/ws/quarixAlerta.php", "", "http://127.0.0.1:1/ws/quarixAlerta.php"},
        {"http://127.0.0.1:1/a", "https://escritorio/ws", "http://127.0.0.1:1/a"},
        {"", "https://escritorio/ws", "https://escritorio/ws"},
        {nullptr, "https://escritorio/ws", "https://escritorio/ws"},
    };
    for (const auto& caso : casos) {
        ScopedEnvironment ambiente;
        if (caso.valor)
            ambiente.set("SENTINAX_SERVICE_URL", caso.valor);
        else
            ambiente.unset("SENTINAX_SERVICE_URL");
        EXPECT_EQ(Rede::enderecoConfigurado(caso.doEscritorio), caso.endereco)
            << (caso.valor ? caso.valor : "unset") << ", " << caso.doEscritorio;
    }
}

TEST(Rede, ServiceCallsGoToItsEndpoint) {
    RecordingServer servidor;
    // The empty body holds no result, which is enough here: only the path of the recorded request
    // matters.
    servidor.respond(200, "<SOAP-ENV:Envelope xmlns:SOAP-ENV=\"http://schemas.xmlsoap.org/soap/"
                          "envelope/\"><SOAP-ENV:Body/></SOAP-ENV:Envelope>");
    const Rede rede{Rede::Limites{}, servidor.url("/outro/caminho.php")};

    rede.servico()()->getVersao("2.00");

    ASSERT_EQ(servidor.requests().size(), 1u);
    EXPECT_EQ(servidor.requests()[0].path, "/outro/caminho.php");
}

TEST(Rede, TheEnvironmentSetsTheDeadlineOfAServiceCall) {
    const struct {
        // The value is in whole seconds and counts only when positive: "5" gives 5s, while 0, -3,
        // text and an empty value keep the default of 90s.
        const char* valor;
        std::chrono::milliseconds prazo;
    } casos[] = {{nullptr, 90s}, {"5", 5s}, {"0", 90s}, {"-3", 90s}, {"abc", 90s}, {"", 90s}};
    for (const auto& caso : casos) {
        ScopedEnvironment ambiente;
        if (caso.valor)
            ambiente.set("SENTINAX_SERVICE_DEADLINE", caso.valor);
        else
            ambiente.unset("SENTINAX_SERVICE_DEADLINE");
        EXPECT_EQ(Rede::configurados().servico.deadline, caso.prazo)
            << (caso.valor ? caso.valor : "unset");
    }
}

} // namespace
