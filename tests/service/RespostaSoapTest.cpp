/*
 * Feeds prepared answers from a local server to the SOAP client and checks how each one ends: with
 * a record, without one, or with a kind of failure. Obtido makes the call and turns its return
 * value or exception into one variant, and confereCaso compares that with the expected variant.
 * Small builders wrap the answers in an envelope, so a table row shows only what is special about
 * it. Further tests cover error messages, entity expansion, the attribute limit at the full size
 * cap, and failures of the connection.
 */
#include "service/LeitorSoap.h"
#include "service/ServicoQuarixSoap.h"
#include "support/RecordingServer.h"

#include <functional>
#include <gtest/gtest.h>
#include <variant>

namespace {

const std::string kSoap = "http://schemas.xmlsoap.org/soap/envelope/";

// The optional XML declaration goes in front of everything, because XML allows it only at the very
// start of the document.
std::string envelopeCom(const std::string& corpo, const std::string& declaracao = "") {
    return declaracao + "<SOAP-ENV:Envelope xmlns:SOAP-ENV=\"" + kSoap +
           "\" xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\"><SOAP-ENV:Body>" + corpo +
           "</SOAP-ENV:Body></SOAP-ENV:Envelope>";
}

std::string Resposta(const std::string& filhos) {
    return envelopeCom(
        "<ns1:getQuantidadePublicacaoResponse xmlns:ns1=\"urn:quarixAlerta.validaLogin\">" +
        filhos + "</ns1:getQuantidadePublicacaoResponse>");
}

std::string Retorno(const std::string& nome, const std::string& codigo,
                    const std::string& mensagem) {
    return "<" + nome + "><Codigo>" + codigo + "</Codigo><Mensagem>" + mensagem + "</Mensagem></" +
           nome + ">";
}

const std::string kFault = "<SOAP-ENV:Fault><faultcode>SOAP-ENV:Server</faultcode>"
                           "<faultstring>Banco indisponível</faultstring></SOAP-ENV:Fault>";

struct Registro {
    std::string codigo;
    std::string mensagem;
};
// A type of its own keeps "no record" apart from a record whose two fields are empty.
struct SemRegistro {};
using Esperado = std::variant<Registro, SemRegistro, FalhaServico>;

struct Caso {
    const char* nome;
    int status;
    std::string corpo;
    Esperado esperado;
};

// A single child is taken as the record whatever its name. Among several, the one called "return"
// or "Result" counts, in either letter case, and without such a name there is no record. Status
// 500 is read like 200, since it may carry a fault or an answer; the other statuses here end the
// call unread, which is why the 404 body of 5000 bytes reports the status and not the size. The
// truncated answer is cut after 120 bytes, inside the envelope's own start tag.
const Caso kCasos[] = {
    {"rpc answer", 200, Resposta(Retorno("return", "01", "3 publicações| Última")),
     Registro{"01", "3 publicações| Última"}},
    {"only child of any name", 200, Resposta(Retorno("qualquer", "02", "nada")),
     Registro{"02", "nada"}},
    {"item then return: the second", 200,
     Resposta(Retorno("item", "09", "errado") + Retorno("return", "01", "certo")),
     Registro{"01", "certo"}},
    {"Result in other letter case", 200,
     Resposta(Retorno("item", "09", "errado") + Retorno("RESULT", "01", "certo")),
     Registro{"01", "certo"}},
    {"several, none a result", 200, Resposta(Retorno("a", "01", "x") + Retorno("b", "01", "y")),
     SemRegistro{}},
    {"response element without children", 200, Resposta(""), SemRegistro{}},
    {"empty body", 200, envelopeCom(""), SemRegistro{}},
    {"no body at all", 200,
     "<SOAP-ENV:Envelope xmlns:SOAP-ENV=\"" + kSoap + "\"><SOAP-ENV:Header/></SOAP-ENV:Envelope>",
     SemRegistro{}},
    {"missing Mensagem", 200, Resposta("<return><Codigo>02</Codigo></return>"), Registro{"02", ""}},
    {"fields matched by exact name", 200,
     Resposta("<return><codigo>01</codigo><Mensagem>m</Mensagem></return>"), Registro{"", "m"}},
    {"qualified fields, entities and CDATA", 200,
     Resposta("<return xmlns:t=\"urn:t\"><t:Codigo>01</t:Codigo>"
              "<Mensagem>a &amp; <![CDATA[<b>]]></Mensagem></return>"),
     Registro{"01", "a & <b>"}},
    {"ISO-8859-1 answer", 200,
     envelopeCom("<r><return><Codigo>01</Codigo><Mensagem>Voc\xEA possui publica\xE7\xF5"
                 "es</Mensagem></return></r>",
                 "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>"),
     Registro{"01", "Você possui publicações"}},
    {"500 with a valid envelope", 500, Resposta(Retorno("return", "01", "ok")),
     Registro{"01", "ok"}},
    {"500 with a fault", 500, envelopeCom(kFault), FalhaServico::Fault},
    {"200 with a fault", 200, envelopeCom(kFault), FalhaServico::Fault},
    {"404 is not read", 404, std::string(5000, 'x'), FalhaServico::StatusHttp},
    {"404 with an envelope", 404, Resposta(Retorno("return", "01", "ok")),
     FalhaServico::StatusHttp},
    {"redirect", 302, "", FalhaServico::StatusHttp},
    {"html page", 200, "<html><body>Manutenção</body></html>", FalhaServico::naoEnvelope},
    {"not XML", 200, "Codigo=01", FalhaServico::naoEnvelope},
    {"nothing", 200, "", FalhaServico::naoEnvelope},
    {"SOAP 1.2 namespace", 200,
     "<e:Envelope xmlns:e=\"http://www.w3.org/2003/05/soap-envelope\"><e:Body><r><return>"
     "<Codigo>01</Codigo></return></r></e:Body></e:Envelope>",
     FalhaServico::naoEnvelope},
    {"Envelope without namespace", 200,
     "<Envelope><Body><r><return><Codigo>01</Codigo></return></r></Body></Envelope>",
     FalhaServico::naoEnvelope},
    {"empty envelope", 200, "<SOAP-ENV:Envelope xmlns:SOAP-ENV=\"" + kSoap + "\"/>",
     FalhaServico::naoEnvelope},
    {"second Body", 200,
     "<SOAP-ENV:Envelope xmlns:SOAP-ENV=\"" + kSoap +
         "\"><SOAP-ENV:Body><r><return><Codigo>01"
         "</Codigo></return></r></SOAP-ENV:Body><SOAP-ENV:Body/></SOAP-ENV:Envelope>",
     FalhaServico::naoEnvelope},
    {"truncated XML", 200, Resposta(Retorno("return", "01", "ok")).substr(0, 120),
     FalhaServico::naoEnvelope},
    {"internal entity", 200,
     "<?xml version=\"1.0\"?><!DOCTYPE e [<!ENTITY c \"01\">]>" +
         Resposta("<return><Codigo>&c;</Codigo></return>"),
     FalhaServico::naoEnvelope},
    {"external entity", 200,
     "<?xml version=\"1.0\"?><!DOCTYPE e [<!ENTITY x SYSTEM \"file:///etc/passwd\">]>" +
         Resposta("<return><Codigo>01</Codigo><Mensagem>&x;</Mensagem></return>"),
     FalhaServico::naoEnvelope},
    {"undeclared entity", 200, Resposta("<return><Codigo>&x;</Codigo></return>"),
     FalhaServico::naoEnvelope},
    {"over the size cap", 200, Resposta(Retorno("return", "01", std::string(5000, 'x'))),
     FalhaServico::RespostaGrande},
};

// The cap of 4000 bytes lies below the 5000-byte bodies and above the other answers in the table.
// The short stall time keeps the stalled case quick.
const HttpLimits kLimitesPequenos{.stallTimeout = std::chrono::seconds(1), .maxBodyBytes = 4000};

// Writes mensagemErro only when the service throws, so a string reused over several calls keeps
// its earlier text after a success.
Esperado Obtido(quarixAlerta_getQuantidadePublicacaoPortType& servico, std::string& mensagemErro) {
    try {
        const auto registro = servico.getQuantidadePublicacao("2", "12345", "demo", "SP", "0", "0");
        if (!registro)
            return SemRegistro{};
        return Registro{registro->Codigo, registro->Mensagem};
    } catch (const ErroServico& erro) {
        mensagemErro = erro.what();
        return erro.tipo();
    }
}

void confereCaso(const char* nome, const Esperado& obtido, const Esperado& esperado) {
    SCOPED_TRACE(nome);
    // Comes before std::get, which throws when the variant holds another alternative. The
    // assertion leaves only this function, so the caller's loop goes on with its next case.
    ASSERT_EQ(obtido.index(), esperado.index());
    if (const auto* registro = std::get_if<Registro>(&esperado)) {
        EXPECT_EQ(std::get<Registro>(obtido).codigo, registro->codigo);
        EXPECT_EQ(std::get<Registro>(obtido).mensagem, registro->mensagem);
    } else if (const auto* falha = std::get_if<FalhaServico>(&esperado)) {
        EXPECT_EQ(std::get<FalhaServico>(obtido), *falha);
    }
}

TEST(RespostaSoap, TheResponseRulesDecideRecordNoRecordOrFailure) {
    RecordingServer servidor;
    ServicoQuarixSoap servico(servidor.url(), kLimitesPequenos);
    for (const Caso& caso : kCasos) {
        // The same service object is used for the whole table, so an answer that fails must not
        // spoil the call after it.
        servidor.respond(caso.status, caso.corpo);
        std::string mensagemErro;
        confereCaso(caso.nome, Obtido(servico, mensagemErro), caso.esperado);
    }
}

TEST(RespostaSoap, FailuresSayWhatWentWrong) {
    RecordingServer servidor;
    ServicoQuarixSoap servico(servidor.url(), kLimitesPequenos);
    std::string mensagem;

    servidor.respond(500, envelopeCom(kFault));
    Obtido(servico, mensagem);
    // The fault's own text has to reach the message, and below it the HTTP status number.
    EXPECT_NE(mensagem.find("Banco indisponível"), std::string::npos) << mensagem;

    servidor.respond(503, "");
    Obtido(servico, mensagem);
    EXPECT_NE(mensagem.find("503"), std::string::npos) << mensagem;
}

TEST(RespostaSoap, AnEntityBombFailsWithoutExpanding) {
    // Each entity holds ten references to the one before it. With a0 as "lol", a9 would expand to
    // 10^9 copies, about 3 GB of text, from a very short answer.
    std::string declaracoes = "<!ENTITY a0 \"lol\">";
    for (int i = 1; i < 10; ++i)
        declaracoes += "<!ENTITY a" + std::to_string(i) + " \"" + [&] {
            std::string dez;
            for (int j = 0; j < 10; ++j)
                dez += "&a" + std::to_string(i - 1) + ";";
            return dez;
        }() + "\">";
    RecordingServer servidor;
    servidor.respond(200, "<?xml version=\"1.0\"?><!DOCTYPE e [" + declaracoes + "]>" +
                              Resposta("<return><Codigo>&a9;</Codigo></return>"));
    std::string mensagem;
    ServicoQuarixSoap servico(servidor.url());
    confereCaso("billion laughs", Obtido(servico, mensagem), FalhaServico::naoEnvelope);
}

std::string Atributos(size_t quantos) {
    std::string atributos;
    // The number makes each name different, since a repeated attribute would make the XML
    // malformed and the case would fail for another reason.
    for (size_t i = 0; i < quantos; ++i)
        atributos += " a" + std::to_string(i) + "=''";
    return atributos;
}

// The answer of `tamanho` bytes whose one start tag holds every attribute that fits.
std::string ElementoCheio(size_t tamanho) {
    const std::string inicio = "<r", resto = "/>";
    const std::string vazio = envelopeCom(inicio + resto);
    std::string atributos;
    // An attribute takes five characters plus the digits of its number, so 16 spare bytes are more
    // than enough for the next one and the loop cannot overshoot the size.
    for (size_t i = 0; vazio.size() + atributos.size() + 16 < tamanho; ++i)
        atributos += " a" + std::to_string(i) + "=''";
    // Blanks are allowed before "/>", so they fill the rest and the answer has exactly the
    // requested size. That size must not be smaller than the empty answer, or the subtraction
    // would wrap around.
    atributos.resize(tamanho - vazio.size(), ' ');
    return envelopeCom(inicio + atributos + resto);
}

std::string emUtf16(const std::string& ascii) {
    // Starts with the little-endian byte order mark, then gives each character a zero high byte,
    // so the input must be plain ASCII. The result has twice the input's size plus 2 bytes.
    std::string texto = "\xFF\xFE";
    for (char c : ascii)
        texto += {c, '\0'};
    return texto;
}

// Every '<' spelt in base64, where a byte-wise look cannot see it.
std::string emUtf7(const std::string& ascii) {
    // The declaration adds 38 bytes and each "<" grows from one byte to five. ElementoCheio has
    // five of them, which makes 58 more bytes, within the 100 that the caller leaves free.
    std::string texto = "<?xml version=\"1.0\" encoding=\"UTF-7\"?>";
    for (char c : ascii)
        texto += c == '<' ? std::string("+ADw-") : std::string(1, c);
    return texto;
}

TEST(RespostaSoap, StartTagsWithTooManyAttributesAreRefusedUpToTheSizeCap) {
    // Uses the limit of real service calls, not the small one above, because the largest answer
    // the client accepts is also the costliest to parse.
    const size_t limite = kServiceCallLimits.maxBodyBytes;
    const std::string fartas = "<x" + Atributos(kMaximoAtributos) + "/>";
    std::string cheia = "<return><Codigo>01</Codigo><Mensagem>ok</Mensagem>";
    // The size is tested with one more element already included, so the answer is as full as it
    // can be and still within the cap.
    while (Resposta(cheia + fartas + "</return>").size() <= limite)
        cheia += fartas;
    // The UTF-16 case asks for limite / 2 - 1 bytes because encoding doubles them and adds two,
    // which comes to the cap itself when that is even.
    const Caso casos[] = {
        {"the most attributes taken", 200,
         Resposta("<return" + Atributos(kMaximoAtributos) +
                  "><Codigo>01</Codigo><Mensagem>ok</Mensagem></return>"),
         Registro{"01", "ok"}},
        {"one more", 200,
         Resposta("<return" + Atributos(kMaximoAtributos + 1) +
                  "><Codigo>01</Codigo><Mensagem>ok</Mensagem></return>"),
         FalhaServico::naoEnvelope},
        {"the cap filled with the fullest tags taken", 200, Resposta(cheia + "</return>"),
         Registro{"01", "ok"}},
        {"the worst answer within the cap", 200, ElementoCheio(limite), FalhaServico::naoEnvelope},
        {"the same in UTF-16", 200, emUtf16(ElementoCheio(limite / 2 - 1)),
         FalhaServico::naoEnvelope},
        {"the same in UTF-7", 200, emUtf7(ElementoCheio(limite - 100)), FalhaServico::naoEnvelope},
        {"a byte over the cap", 200, ElementoCheio(limite + 1), FalhaServico::RespostaGrande},
    };
    RecordingServer servidor;
    const auto servico = obterServico(servidor.url());
    for (const Caso& caso : casos) {
        // Checks the builders: a body larger than intended would be refused for its size and hide
        // the attribute rule.
        ASSERT_LE(caso.corpo.size(), limite + 1) << caso.nome;
        servidor.respond(caso.status, caso.corpo);
        std::string mensagemErro;
        confereCaso(caso.nome, Obtido(*servico, mensagemErro), caso.esperado);
    }
}

TEST(RespostaSoap, TransportFailuresKeepTheirKind) {
    std::string mensagem;
    {
        RecordingServer parado;
        parado.respondThenStall(200, "", 1000);
        // The server stops sending, so the one-second stall time ends the call.
        ServicoQuarixSoap servico(parado.url(), kLimitesPequenos);
        confereCaso("stalled", Obtido(servico, mensagem), FalhaServico::TempoEsgotado);
    }
    {
        RecordingServer gotejando;
        gotejando.respondTrickling(200, Resposta(Retorno("return", "01", "ok")),
                                   std::chrono::milliseconds(200));
        // Bytes keep arriving here and the stall time is an hour, so only the overall deadline of
        // one second can end the call.
        ServicoQuarixSoap servico(gotejando.url(), {.stallTimeout = std::chrono::hours(1),
                                                    .deadline = std::chrono::seconds(1)});
        confereCaso("trickling past the deadline", Obtido(servico, mensagem),
                    FalhaServico::TempoEsgotado);
    }
    std::string fechado;
    {
        // The address is taken while the server runs. At the end of the block the server is
        // destroyed, so nothing answers there any more and the connection is refused.
        RecordingServer servidor;
        fechado = servidor.url();
    }
    ServicoQuarixSoap servico(fechado);
    confereCaso("refused", Obtido(servico, mensagem), FalhaServico::Conexao);
    // An address with a scheme other than the service's is reported as the same kind of failure as
    // a refused connection.
    ServicoQuarixSoap outroEsquema("ftp://127.0.0.1/ws/quarixAlerta.php");
    confereCaso("other scheme", Obtido(outroEsquema, mensagem), FalhaServico::Conexao);
}

} // namespace
