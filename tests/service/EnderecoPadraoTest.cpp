#include "service/ServicoQuarix.h"
#include "support/RecordingServer.h"
#include "support/ScopedEnvironment.h"

#include <gtest/gtest.h>

namespace {

TEST(EnderecoPadrao, TheEnvironmentReplacesTheBuiltInEndpointWhenNotEmpty) {
    ScopedEnvironment ambiente;
    ambiente.unset("SENTINAX_SERVICE_URL");
    EXPECT_EQ(EnderecoPadrao(), SENTINAX_DEFAULT_ENDPOINT);
    ambiente.set("SENTINAX_SERVICE_URL", "");
    EXPECT_EQ(EnderecoPadrao(), SENTINAX_DEFAULT_ENDPOINT);
    ambiente.set("SENTINAX_SERVICE_URL", "http://127.0.0.1:1/ws/quarixAlerta.php");
    EXPECT_EQ(EnderecoPadrao(), "http://127.0.0.1:1/ws/quarixAlerta.php");
}

TEST(EnderecoPadrao, ABuiltInEndpointEndsInTheServicePath) {
    EXPECT_TRUE(std::string(SENTINAX_DEFAULT_ENDPOINT).ends_with("/ws/quarixAlerta.php"));
}

TEST(ObterServico, AnEmptyAddressUsesTheEndpointInForce) {
    RecordingServer servidor;
    servidor.respond(200, "<SOAP-ENV:Envelope xmlns:SOAP-ENV=\"http://schemas.xmlsoap.org/soap/"
                          "envelope/\"><SOAP-ENV:Body/></SOAP-ENV:Envelope>");
    ScopedEnvironment ambiente;
    ambiente.set("SENTINAX_SERVICE_URL", servidor.url("/outro/caminho.php"));

    ObterServico("")->getVersao("2.00");
    ObterServico()->getVersao("2.00");

    ASSERT_EQ(servidor.requests().size(), 2u);
    for (const RecordedRequest& recebida : servidor.requests())
        EXPECT_EQ(recebida.path, "/outro/caminho.php");
}

} // namespace
