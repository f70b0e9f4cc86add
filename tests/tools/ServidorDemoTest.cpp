/*
 * Runs the demo server in the background and talks to it as a client would, through the SOAP
 * service and plain downloads. The fixture gives each test its own server and temporary folder, so
 * no test depends on another. The RespostasDemo tests skip the network and call responderSoap
 * directly, which lets them look at the status, body and log summary of one answer.
 */
#include "tools/demo/ServidorDemo.h"
#include "platform/HttpDownload.h"
#include "service/RequisicaoSoap.h"
#include "service/ServicoQuarix.h"
#include "support/Arquivos.h"
#include "tools/demo/RespostasDemo.h"

#include <QTemporaryDir>
#include <cstdio>
#include <filesystem>
#include <gtest/gtest.h>
#include <jpeglib.h>

namespace {

class ServidorDemoTest : public ::testing::Test {
protected:
    // The server must be answering before a test body runs, because servico() and baixar() connect
    // to it at once.
    ServidorDemoTest() { demo.atenderEmSegundoPlano(); }

    std::unique_ptr<quarixAlerta_getQuantidadePublicacaoPortType> servico() const {
        return obterServico(demo.enderecoDoServico());
    }
    // The bytes go through a file of one fixed name in the test's own folder, then come back as a
    // string.
    std::string baixar(const std::string& caminho) const {
        const std::string destino = pasta.filePath("baixado").toStdString();
        downloadToFile(demo.enderecoBase() + caminho, destino);
        return lerArquivo(destino);
    }

    ServidorDemo demo;
    QTemporaryDir pasta;
};

TEST_F(ServidorDemoTest, AcceptsTheDemoAccountWithItsLinks) {
    const auto registro = servico()->ValidaLogin("12345", "demo", "SP");
    ASSERT_TRUE(registro);
    EXPECT_EQ(registro->Codigo, "01");
    EXPECT_EQ(registro->Titulo, "Acesso liberado");
    EXPECT_EQ(registro->Plano, "2");
    EXPECT_EQ(registro->TipoAcesso, "0");
    // "{base}" from the scenario has become the server's own address, while "%s" must arrive
    // unfilled.
    EXPECT_EQ(registro->UrlLogin, demo.enderecoBase() + "/site/entrar?token=%s&c=");
    EXPECT_EQ(registro->UrlImagem, demo.enderecoBase() + "/logo.jpg");
}

TEST_F(ServidorDemoTest, RefusesWrongCredentialsInPortuguese) {
    struct Caso {
        const char *usuario, *senha, *uf;
    };
    // The first three cases each spoil one part of the valid account: the password, the state,
    // then the login. The last leaves all three empty.
    for (const Caso& caso : {Caso{"12345", "errada", "SP"}, Caso{"12345", "demo", "RJ"},
                             Caso{"99999", "demo", "SP"}, Caso{"", "", ""}}) {
        const auto registro = servico()->ValidaLogin(caso.usuario, caso.senha, caso.uf);
        // A refusal is still a full record with a code and texts, not a null result.
        ASSERT_TRUE(registro);
        EXPECT_EQ(registro->Codigo, "02") << caso.usuario << caso.senha << caso.uf;
        EXPECT_EQ(registro->Titulo, "Acesso negado");
        EXPECT_NE(registro->Mensagem, "");
        EXPECT_EQ(registro->Plano, "");

        const auto publicacoes =
            servico()->getQuantidadePublicacao("2", caso.usuario, caso.senha, caso.uf, "0", "0");
        ASSERT_TRUE(publicacoes);
        // Only the success code is ruled out here; the exact refusal code is left open.
        EXPECT_NE(publicacoes->Codigo, "01");
    }
}

TEST_F(ServidorDemoTest, CountsThePublicationsOfTheAccount) {
    const auto registro = servico()->getQuantidadePublicacao("2", "12345", "demo", "SP", "0", "0");
    ASSERT_TRUE(registro);
    EXPECT_EQ(registro->Codigo, "01");
    // This must match the message in cenarioPadrao() word for word, including the "|" between its
    // two parts.
    EXPECT_EQ(registro->Mensagem, "Você possui 3 publicações não visualizadas.| Última em "
                                  "16/12/2026, às 09:30:00.");
}

TEST_F(ServidorDemoTest, OffersAnUpdateOnlyToOtherVersions) {
    const auto atual = servico()->getVersao("2.00");
    ASSERT_TRUE(atual);
    EXPECT_EQ(atual->Codigo, "0");

    const auto antiga = servico()->getVersao("1.90");
    ASSERT_TRUE(antiga);
    EXPECT_EQ(antiga->Codigo, "1");
    EXPECT_NE(antiga->Titulo, "");
    EXPECT_EQ(antiga->LinkDownload, demo.enderecoBase() + "/download/sentinax-setup-2.01.deb");
    // The offered link must lead to something the server really delivers, so the same path is
    // fetched.
    EXPECT_FALSE(baixar("/download/sentinax-setup-2.01.deb").empty());
}

TEST_F(ServidorDemoTest, ServesTheLogoAsARealJpeg) {
    const std::string jpeg = baixar("/logo.jpg");
    jpeg_decompress_struct leitor{};
    jpeg_error_mgr erros{};
    // The error handler has to be in place before the decompressor is created, since creation
    // already reports through it.
    leitor.err = jpeg_std_error(&erros);
    jpeg_create_decompress(&leitor);
    // libjpeg reads straight from this string without copying it, so it must outlive the reader.
    jpeg_mem_src(&leitor, reinterpret_cast<const unsigned char*>(jpeg.data()), jpeg.size());
    ASSERT_EQ(jpeg_read_header(&leitor, TRUE), JPEG_HEADER_OK);
    EXPECT_EQ(leitor.image_width, 240u);
    EXPECT_EQ(leitor.image_height, 40u);
    jpeg_destroy_decompress(&leitor);
}

TEST(RespostasDemo, TheOperationComesFromTheActionOrElseTheElement) {
    const CenarioDemo cenario = cenarioPadrao();
    const std::string versao = montarRequisicao(Operacao::getVersao, {{"Versao", "1.0"}});

    EXPECT_NE(responderSoap(cenario, "", "", versao).corpo.find("getVersaoResponse"),
              std::string::npos);
    // The body still asks for getVersao, so a ValidaLoginResponse proves that the action wins over
    // the element. The quotes are part of the action text.
    EXPECT_NE(responderSoap(cenario, "", "\"urn:quarixAlerta.validaLogin#validaLogin\"", versao)
                  .corpo.find("ValidaLoginResponse"),
              std::string::npos);

    const std::string desconhecida =
        "<e:Envelope xmlns:e=\"http://schemas.xmlsoap.org/soap/envelope/\"><e:Body><x/></e:Body>"
        "</e:Envelope>";
    // One body is a proper envelope with an unknown element, the other is not XML; both must end
    // in a SOAP fault.
    for (const std::string& corpo : {desconhecida, std::string("lixo")}) {
        const RespostaDemo resposta = responderSoap(cenario, "", "", corpo);
        EXPECT_EQ(resposta.status, 500);
        EXPECT_NE(resposta.corpo.find("Fault"), std::string::npos);
    }
}

TEST(RespostasDemo, NeverLogsThePassword) {
    const CenarioDemo cenario = cenarioPadrao();
    for (Operacao operacao : {Operacao::ValidaLogin, Operacao::getQuantidadePublicacao}) {
        const std::string pedido =
            montarRequisicao(operacao, {{"Usuario", "12345"}, {"Senha", "demo"}, {"Uf", "SP"}});
        // The password is the account's real one, so the accepted path is covered. Any other use
        // of the word "demo" in the summary would also fail.
        EXPECT_EQ(responderSoap(cenario, "", "", pedido).resumo.find("demo"), std::string::npos);
    }
}

} // namespace
