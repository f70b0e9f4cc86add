/*
 * Calls the service operations against a local recording server and compares what arrives with the
 * expected HTTP request: method, path, headers and body. The bodies are compared as whole strings,
 * so attribute order, prefixes and the final line break count too. A second test sends difficult
 * texts and reads them back with the program's own SOAP reader.
 */
#include "service/LeitorSoap.h"
#include "service/ServicoQuarix.h"
#include "support/RecordingServer.h"

#include <functional>
#include <gtest/gtest.h>

namespace {

std::string envelopeCom(const std::string& operacao) {
    return "<?xml version=\"1.0\"?>\n"
           "<SOAP-ENV:Envelope xmlns:SOAP-ENV=\"http://schemas.xmlsoap.org/soap/envelope/\" "
           "xmlns:xsd=\"http://www.w3.org/2001/XMLSchema\" "
           "xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\" "
           "xmlns:SOAP-ENC=\"http://schemas.xmlsoap.org/soap/encoding/\">"
           "<SOAP-ENV:Body SOAP-ENV:encodingStyle=\"http://schemas.xmlsoap.org/soap/encoding/\">" +
           operacao + "</SOAP-ENV:Body></SOAP-ENV:Envelope>\n";
}

// Inserts the text as it is, so an expected value with special characters would have to be passed
// already escaped.
std::string parametroDe(const std::string& nome, const std::string& texto) {
    return "<" + nome + " xsi:type=\"xsd:string\">" + texto + "</" + nome + ">";
}

struct CasoRequisicao {
    const char* nome;
    std::function<void(quarixAlerta_getQuantidadePublicacaoPortType&)> chamar;
    // The quotation marks are part of the header's value.
    const char* acao;
    std::string corpo;
};

// The three bodies share one namespace; the operation shows in the element name and in SOAPAction.
const CasoRequisicao kCasos[] = {
    {"ValidaLogin", [](auto& s) { s.ValidaLogin("12345", "demo", "SP"); },
     "\"urn:quarixAlerta.validaLogin#validaLogin\"",
     envelopeCom("<NS1:ValidaLogin xmlns:NS1=\"urn:quarixAlerta.validaLogin\">" +
                 parametroDe("Usuario", "12345") + parametroDe("Senha", "demo") +
                 parametroDe("Uf", "SP") + "</NS1:ValidaLogin>")},
    {"getQuantidadePublicacao",
     [](auto& s) { s.getQuantidadePublicacao("2", "12345", "demo", "SP", "0", ""); },
     "\"urn:quarixAlerta.getQuantidadePublicacao#getQuantidadePublicacao\"",
     envelopeCom("<NS1:getQuantidadePublicacao xmlns:NS1=\"urn:quarixAlerta.validaLogin\">" +
                 parametroDe("Plano", "2") + parametroDe("Usuario", "12345") +
                 parametroDe("Senha", "demo") + parametroDe("Uf", "SP") +
                 parametroDe("TipoLogin", "0") + parametroDe("mostrarNenhuma", "") +
                 "</NS1:getQuantidadePublicacao>")},
    {"getVersao", [](auto& s) { s.getVersao("2.00"); }, "\"urn:quarixAlerta.getVersao#getVersao\"",
     envelopeCom("<NS1:getVersao xmlns:NS1=\"urn:quarixAlerta.validaLogin\">" +
                 parametroDe("Versao", "2.00") + "</NS1:getVersao>")},
};

// A valid answer without a record, so that every call returns.
void responderVazio(RecordingServer& servidor) {
    servidor.respond(200, "<SOAP-ENV:Envelope xmlns:SOAP-ENV=\"http://schemas.xmlsoap.org/soap/"
                          "envelope/\"><SOAP-ENV:Body/></SOAP-ENV:Envelope>");
}

TEST(RequisicaoSoap, EachOperationSendsExactlyItsRequest) {
    RecordingServer servidor;
    responderVazio(servidor);
    for (const CasoRequisicao& caso : kCasos) {
        // The call returns only once the answer is in, so the server has already recorded the
        // request that is read next.
        caso.chamar(*obterServico(servidor.url()));

        const RecordedRequest recebida = servidor.lastRequest();
        EXPECT_EQ(recebida.method, "POST") << caso.nome;
        EXPECT_EQ(recebida.path, "/ws/quarixAlerta.php") << caso.nome;
        EXPECT_EQ(recebida.header("SOAPAction"), caso.acao) << caso.nome;
        EXPECT_EQ(recebida.header("Content-Type"), "text/xml") << caso.nome;
        EXPECT_EQ(recebida.body, caso.corpo) << caso.nome;
    }
}

TEST(RequisicaoSoap, TextsArriveUnchangedEscapedAndInUtf8) {
    RecordingServer servidor;
    responderVazio(servidor);
    const std::string usuario = "a&b<c>d\"e'f";
    // The text contains a literal "&amp;", whose ampersand must be escaped again, or it would come
    // back as a bare "&".
    const std::string senha = "çãé€ ]]> &amp;";
    // XML parsers turn a raw carriage return and line feed into one line feed, so this value
    // survives only if the carriage return is sent as a character reference.
    const std::string uf = " \r\n\t";
    obterServico(servidor.url())->ValidaLogin(usuario, senha, uf);

    const std::string corpo = servidor.lastRequest().body;
    EXPECT_NE(corpo.find("a&amp;b&lt;c"), std::string::npos);
    EXPECT_NE(corpo.find("çãé€"), std::string::npos) << "accents travel as UTF-8 bytes";
    const auto operacao = lerCorpoSoap(corpo);
    ASSERT_TRUE(operacao);
    // The parameters are the operation's children in call order; the assertion protects the
    // indexing below.
    ASSERT_EQ(operacao->filhos.size(), 3u);
    EXPECT_EQ(operacao->filhos[0].texto, usuario);
    EXPECT_EQ(operacao->filhos[1].texto, senha);
    EXPECT_EQ(operacao->filhos[2].texto, uf);
}

} // namespace
