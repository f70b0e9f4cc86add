/*
 * Checks how a demo scenario is read: a JSON file is laid over the built-in defaults, so it only
 * needs to name what differs. Each test writes its JSON to a temporary folder and reads it back
 * through lerCenario. A file of the wrong shape must raise CenarioInvalido instead of being half
 * applied.
 */
#include "tools/demo/CenarioDemo.h"

#include <QTemporaryDir>
#include <fstream>
#include <gtest/gtest.h>

namespace {

class CenarioDemoTest : public ::testing::Test {
protected:
    // Each call overwrites the same file. The unnamed stream closes at the end of its statement,
    // so the text is on disk before the path is returned.
    std::string arquivo(const std::string& json) const {
        const std::string caminho = pasta.filePath("cenario.json").toStdString();
        std::ofstream(caminho) << json;
        return caminho;
    }

    QTemporaryDir pasta;
};

TEST_F(CenarioDemoTest, TheDefaultHasTheDemoAccount) {
    const CenarioDemo cenario = cenarioPadrao();
    ASSERT_EQ(cenario.contas.size(), 1u);
    EXPECT_EQ(cenario.contas[0].login, "12345");
    EXPECT_EQ(cenario.contas[0].senha, "demo");
    EXPECT_EQ(cenario.contas[0].uf, "SP");
    EXPECT_EQ(cenario.contas[0].plano, "2");
    EXPECT_EQ(cenario.contas[0].tipoAcesso, "0");
    EXPECT_EQ(cenario.publicacoes.Codigo, "01");
}

TEST_F(CenarioDemoTest, AFileReplacesWhatItNamesAndKeepsTheRest) {
    // The list of accounts is replaced as a whole, so the default account is gone, while a field
    // missing from an account takes the default of ContaDemo.
    const CenarioDemo cenario = lerCenario(arquivo(R"({
        "contas": [ {"login": "ana.souza", "senha": "s", "uf": "RJ", "plano": "1",
                     "tipoAcesso": "2", "urlImagem": ""},
                    {"login": "b", "senha": "t", "uf": "AC"} ],
        "publicacoes": {"codigo": "02", "mensagem": "Nenhuma publicação.| ", "atraso": 8},
        "versao": {"ultima": "2.01", "codigo": "2"}
    })"));
    ASSERT_EQ(cenario.contas.size(), 2u);
    EXPECT_EQ(cenario.contas[0].login, "ana.souza");
    EXPECT_EQ(cenario.contas[0].tipoAcesso, "2");
    // An empty text given in the file is a value and must not be replaced by the default.
    EXPECT_EQ(cenario.contas[0].urlImagem, "");
    EXPECT_EQ(cenario.contas[1].urlLogin, ContaDemo().urlLogin);
    EXPECT_EQ(cenario.publicacoes.Codigo, "02");
    EXPECT_EQ(cenario.publicacoes.Mensagem, "Nenhuma publicação.| ");
    EXPECT_EQ(cenario.atrasoPublicacoesSegundos, 8);
    EXPECT_EQ(cenario.versao.ultima, "2.01");
    EXPECT_EQ(cenario.versao.codigo, "2");
    EXPECT_EQ(cenario.versao.linkDownload, VersaoDemo().linkDownload);
}

TEST_F(CenarioDemoTest, TheShippedExampleLoads) {
    const CenarioDemo cenario = lerCenario(SENTINAX_DEMO_SCENARIO_EXAMPLE);
    ASSERT_EQ(cenario.contas.size(), 2u);
    EXPECT_EQ(cenario.contas[1].login, "escritorio.silva");
    EXPECT_EQ(cenario.versao.ultima, "2.01");
}

TEST_F(CenarioDemoTest, BadFilesAreRefusedWithTheReason) {
    // The cases cover broken JSON, a root that is not an object, values of the wrong type, such as
    // the delay given as "5", and a negative delay.
    for (const char* json :
         {"{", "[]", R"({"contas": {}})", R"({"contas": [1]})", R"({"publicacoes": {"codigo": 1}})",
          R"({"versao": "2"})", R"({"publicacoes": {"atraso": "5"}})",
          R"({"publicacoes": {"atraso": -1}})"})
        EXPECT_THROW(lerCenario(arquivo(json)), CenarioInvalido) << json;
    EXPECT_THROW(lerCenario(pasta.filePath("ausente.json").toStdString()), CenarioInvalido);
}

} // namespace
