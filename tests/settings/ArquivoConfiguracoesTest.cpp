#include "settings/ArquivoConfiguracoes.h"
#include "support/ArquivoConfiguracao.h"
#include "support/PastasDeTeste.h"

namespace {

using ArquivoConfiguracoesTest = ArquivoConfiguracao;

const configuracoes::ContaAceita kConta{"2", "7", "123456", "segredo", "SP", "https://s/%s/", ""};

// Between loads the program works from what it read: a change made behind its back is seen at
// the next load, never half-way through an action.
TEST_F(ArquivoConfiguracoesTest, HoldsWhatTheLastLoadRead) {
    guardar("[Acesso]\r\nPlano=1\r\n[QuarixAlerta]\r\nVersao=2.00\r\n");
    ArquivoConfiguracoes arquivo(settingsFilePath(), pastaDaChave());
    ASSERT_TRUE(arquivo.carregar());

    guardar("[Acesso]\r\nPlano=5\r\n");
    EXPECT_EQ(arquivo.plano(), "1");
    EXPECT_EQ(arquivo.versao(), "2.00");

    const auto lidas = arquivo.carregar();
    ASSERT_TRUE(lidas);
    EXPECT_EQ(lidas->plano, "5");
    EXPECT_EQ(arquivo.plano(), "5");
    EXPECT_EQ(arquivo.versao(), "");
}

TEST_F(ArquivoConfiguracoesTest, AMissingFileLoadsAsNothing) {
    ArquivoConfiguracoes arquivo(settingsFilePath(), pastaDaChave());
    EXPECT_FALSE(arquivo.carregar());
    EXPECT_EQ(arquivo.plano(), "");
    EXPECT_FALSE(std::filesystem::exists(settingsFilePath()));
}

// A save starts from the file as it is then: keys another writer added since the load stay, and
// the program's reads see the save at once.
TEST_F(ArquivoConfiguracoesTest, ASaveKeepsOtherWritersKeysAndIsSeenAtOnce) {
    guardar("[Personalizar]\r\nCor=Preto\r\n");
    ArquivoConfiguracoes arquivo(settingsFilePath(), pastaDaChave());
    arquivo.carregar();
    guardar("[Personalizar]\r\nCor=Preto\r\n[Outro]\r\nChave=valor\r\n");

    arquivo.gravarAoSairDaPagina(configuracoes::Personalizacao{"Verde", "Centro"});
    arquivo.gravarConta(kConta);

    EXPECT_EQ(conteudo(),
              "[Personalizar]\r\nCor=Verde\r\nEfeito=Centro\r\n[Outro]\r\nChave=valor\r\n"
              "[Acesso]\r\nTipo=2\r\nPlano=7\r\nLogin=123456\r\nSenha=" +
                  arquivo.senhaArmazenada().toStdString() +
                  "\r\nUF=SP\r\nUrlLogin=https://s/%s/\r\nUrlImagem=\r\n");
    EXPECT_FALSE(arquivo.difere(configuracoes::Personalizacao{"Verde", "Centro"}));
    EXPECT_EQ(arquivo.acesso().login, "123456");
    EXPECT_EQ(arquivo.acesso().senha, "segredo");
}

// A save that fails half-way leaves the file, and what the program reads, as they were; the next
// save carries nothing of it.
TEST_F(ArquivoConfiguracoesTest, AFailedSaveLeavesEverythingAsItWas) {
    guardar("[Horario]\r\nIntervalo=30 Minutos\r\nHorario0=08:00\r\n");
    ArquivoConfiguracoes arquivo(settingsFilePath(), pastaDaChave());
    arquivo.carregar();
    const std::string antes = conteudo();

    EXPECT_THROW(arquivo.gravarAoSairDaPagina(configuracoes::Horarios{
                     configuracoes::Intervalo::Hora1, {"09:00", "10:00\r\nOutra=1"}}),
                 IniWriteError);
    EXPECT_EQ(conteudo(), antes);
    EXPECT_FALSE(
        arquivo.difere(configuracoes::Horarios{configuracoes::Intervalo::Minutos30, {"08:00"}}));

    arquivo.gravarAoSairDaPagina(configuracoes::Personalizacao{"Verde", "Centro"});
    EXPECT_EQ(conteudo(), antes + "[Personalizar]\r\nCor=Verde\r\nEfeito=Centro\r\n");
}

} // namespace
