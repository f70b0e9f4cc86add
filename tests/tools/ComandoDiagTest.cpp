/*
 * Tests the command line of the diagnostic tool, its JSON output and one full call, all inside the
 * test process. InterpretarArgumentos returns a variant holding a ComandoDiag, a ComandoConta or
 * the text of a usage error, so each test asks for the type it expects. The full call runs against
 * a local recording server, with string streams in place of the standard ones.
 */
#include "tools/diag/ComandoDiag.h"
#include "service/CamposRegistros.h"
#include "support/RecordingServer.h"
#include "tools/demo/RespostasDemo.h"
#include "tools/diag/JsonRegistro.h"

#include <gtest/gtest.h>
#include <sstream>

namespace {

TEST(ComandoDiag, ReadsTheCommandLine) {
    struct Caso {
        std::vector<std::string> args;
        bool valido;
        Operacao operacao;
        std::string endereco;
    };
    // The refused rows fix the grammar: --endpoint needs a value that is not empty and comes
    // before the command, command names are case sensitive, and too few or too many arguments are
    // errors. A password given as an argument to login is refused too.
    const Caso casos[] = {
        {{"versao"}, true, Operacao::getVersao, ""},
        {{"versao", "2.00"}, true, Operacao::getVersao, ""},
        {{"--endpoint", "http://127.0.0.1:1/ws", "login", "u", "SP"},
         true,
         Operacao::ValidaLogin,
         "http://127.0.0.1:1/ws"},
        {{"publicacoes", "2", "u", "SP", "0", "1"}, true, Operacao::getQuantidadePublicacao, ""},
        {{}, false, {}, ""},
        {{"--endpoint"}, false, {}, ""},
        {{"--endpoint", "", "versao"}, false, {}, ""},
        {{"--endpoint", "http://x"}, false, {}, ""},
        {{"versao", "1", "2"}, false, {}, ""},
        {{"login", "u"}, false, {}, ""},
        {{"login", "u", "senha", "SP"}, false, {}, ""},
        {{"publicacoes", "2", "u", "SP", "0"}, false, {}, ""},
        {{"Versao"}, false, {}, ""},
        {{"versao", "--endpoint", "http://x"}, false, {}, ""},
    };
    for (const Caso& caso : casos) {
        const auto resultado = InterpretarArgumentos(caso.args);
        const auto* comando = std::get_if<ComandoDiag>(&resultado);
        // Asserted, not just expected: on a mismatch the lines below would ask the variant for a
        // type it may not hold.
        ASSERT_EQ(comando != nullptr, caso.valido) << ::testing::PrintToString(caso.args);
        if (!comando) {
            EXPECT_NE(std::get<std::string>(resultado), "");
            continue;
        }
        EXPECT_EQ(comando->operacao, caso.operacao);
        EXPECT_EQ(comando->endereco, caso.endereco);
    }
}

TEST(ComandoDiag, ContaTakesOnlyASettingsFile) {
    struct Caso {
        std::vector<std::string> args;
        bool valido;
        std::string configuracoes, endereco;
    };
    // The two options have different places: --endpoint goes before the command, --settings after
    // it and with exactly one path.
    const Caso casos[] = {
        {{"conta"}, true, "", ""},
        {{"conta", "--settings", "/tmp/Sentinax.dat"}, true, "/tmp/Sentinax.dat", ""},
        {{"--endpoint", "http://127.0.0.1:1/ws", "conta"}, true, "", "http://127.0.0.1:1/ws"},
        {{"conta", "--settings"}, false, "", ""},
        {{"conta", "--settings", ""}, false, "", ""},
        {{"conta", "Sentinax.dat"}, false, "", ""},
        {{"conta", "--settings", "a", "b"}, false, "", ""},
    };
    for (const Caso& caso : casos) {
        const auto resultado = InterpretarArgumentos(caso.args);
        const auto* comando = std::get_if<ComandoConta>(&resultado);
        ASSERT_EQ(comando != nullptr, caso.valido) << ::testing::PrintToString(caso.args);
        if (!comando) {
            EXPECT_NE(std::get<std::string>(resultado), "");
            continue;
        }
        EXPECT_EQ(comando->configuracoes, caso.configuracoes);
        EXPECT_EQ(comando->endereco, caso.endereco);
    }
}

TEST(ComandoDiag, TextsBecomeValidJsonStrings) {
    // Control characters without a short form become four-digit escapes, so byte 1 turns into
    // u0001, while the accented letters stay as UTF-8. In the source literal the g ends the
    // hexadecimal escape.
    EXPECT_EQ(textoJson("a\"b\\c\nd\re\tf\x01g ção"), "\"a\\\"b\\\\c\\nd\\re\\tf\\u0001g ção\"");
    EXPECT_EQ(jsonDoRegistro(RetornoGetQuantidadePublicacao{"01", "x|y"}),
              "{\n  \"Codigo\": \"01\",\n  \"Mensagem\": \"x|y\"\n}");
}

TEST(ComandoDiag, ThePasswordIsTheFirstLineOfItsInputAndIsNeverShown) {
    RecordingServer servidor;
    servidor.respond(200, envelopeResposta(RetornoValidaLogin{"02", "Acesso negado", "Senha errada",
                                                              "", "", "", ""}));
    ComandoDiag comando{servidor.url(), Operacao::ValidaLogin, {"12345", "SP"}};
    // Only the text before the CR LF is the password; the second line must be ignored.
    std::istringstream senha("s3gr&do\r\nresto\n");
    std::ostringstream saida, erros;

    // A refused login is still a record received, so the status is the one for a record, not for a
    // failure.
    EXPECT_EQ(executarDiag(comando, senha, saida, erros), kDiagRegistro);
    // The ampersand has to be escaped in the XML body, and the closing bracket right after the
    // text shows that no CR was sent along.
    EXPECT_NE(servidor.lastRequest().body.find(">s3gr&amp;do<"), std::string::npos);
    EXPECT_NE(saida.str().find("\"Codigo\": \"02\""), std::string::npos);
    EXPECT_EQ(saida.str().find("s3gr"), std::string::npos);
    EXPECT_EQ(erros.str(), "");
}

} // namespace
