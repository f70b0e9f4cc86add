/*
 * Exercises the free functions that read, write and compare the settings of one user's file, with
 * no office file involved. The tests write through an IniFile or put raw bytes at its path, then
 * check either the exact bytes of the file or the values read back. Two kinds of save are told
 * apart throughout: gravarAoSairDaPagina when one page is left, and gravarComTudo when all are
 * saved, which differ in key order and in how an empty choice is treated. The account tests also
 * need the key folder, because the password is not stored as plain text.
 */
#include "settings/Configuracoes.h"
#include "settings/IniFile.h"
#include "settings/SenhaArmazenada.h"
#include "support/Arquivos.h"
#include "support/PastasDeTeste.h"

#include <QTemporaryDir>
#include <filesystem>
#include <functional>
#include <gtest/gtest.h>

namespace {

using namespace configuracoes;
using std::chrono::seconds;

// No file exists when a test begins; it appears with the first guardar or the first write through
// arquivo.
class ConfiguracoesTest : public ::testing::Test {
protected:
    std::string caminho() const { return pasta.filePath("Sentinax.dat").toStdString(); }
    // Goes round IniFile, as another program would. The tests rely on the next read through
    // arquivo seeing these bytes without a new object.
    void guardar(const std::string& bytes) const { gravarArquivo(caminho(), bytes); }
    std::string conteudo() const { return lerArquivo(caminho()); }

    QTemporaryDir pasta;
    // Must stay below pasta: members are initialised in declaration order, and caminho() already
    // uses the folder.
    IniFile arquivo{caminho()};
};

// Only the notifications differ between the two saves: leaving the page writes Duracao, SemPub,
// Modo, while saving everything puts Modo first.
TEST_F(ConfiguracoesTest, EachPageIsWrittenInItsOwnOrder) {
    const Notificacoes aviso{ModoAviso::Navegador, seconds(15), true};
    const Horarios horarios{Intervalo::Personalizado, {"08:00", "12:30"}};
    const Personalizacao personalizacao{"Lilas", "Centro"};
    const struct {
        const char* nome;
        std::function<void(IniFile&)> gravar;
        std::string esperado;
    } casos[] = {
        {"notifications left", [&](IniFile& a) { gravarAoSairDaPagina(a, aviso); },
         "[Aviso]\r\nDuracao=15\r\nSemPub=1\r\nModo=Navegador\r\n"},
        {"notifications with all", [&](IniFile& a) { gravarComTudo(a, aviso); },
         "[Aviso]\r\nModo=Navegador\r\nDuracao=15\r\nSemPub=1\r\n"},
        {"schedule left", [&](IniFile& a) { gravarAoSairDaPagina(a, horarios); },
         "[Horario]\r\nIntervalo=Personalizado\r\nHorario0=08:00\r\nHorario1=12:30\r\n"},
        {"schedule with all", [&](IniFile& a) { gravarComTudo(a, horarios); },
         "[Horario]\r\nIntervalo=Personalizado\r\nHorario0=08:00\r\nHorario1=12:30\r\n"},
        {"personalisation left", [&](IniFile& a) { gravarAoSairDaPagina(a, personalizacao); },
         "[Personalizar]\r\nCor=Lilas\r\nEfeito=Centro\r\n"},
        {"personalisation with all", [&](IniFile& a) { gravarComTudo(a, personalizacao); },
         "[Personalizar]\r\nCor=Lilas\r\nEfeito=Centro\r\n"},
    };
    for (const auto& caso : casos) {
        // A save changes existing keys where they stand, so without a fresh file the second case
        // would keep the first one's order and prove nothing.
        std::filesystem::remove(caminho());
        caso.gravar(arquivo);
        EXPECT_EQ(conteudo(), caso.esperado) << caso.nome;
    }
}

TEST_F(ConfiguracoesTest, WhatIsWrittenReadsBackTheSameAndNoLongerDiffers) {
    const Notificacoes aviso{ModoAviso::Alerta, seconds(5), false};
    const Horarios horarios{Intervalo::Hora1, {"07:00", "09:15", "23:59"}};
    const Personalizacao personalizacao{"Azul", "Desbotamento"};
    // With no file yet, each missing key reads as empty text, which is not what these values would
    // write.
    EXPECT_TRUE(difereDoArquivo(arquivo, aviso));
    EXPECT_TRUE(difereDoArquivo(arquivo, horarios));
    EXPECT_TRUE(difereDoArquivo(arquivo, personalizacao));

    // Both kinds of save are mixed on purpose: reading back must not depend on the order of the
    // keys.
    gravarComTudo(arquivo, aviso);
    gravarAoSairDaPagina(arquivo, horarios);
    gravarComTudo(arquivo, personalizacao);

    EXPECT_EQ(lerNotificacoes(arquivo), aviso);
    EXPECT_EQ(lerHorarios(arquivo), horarios);
    EXPECT_EQ(lerPersonalizacao(arquivo), personalizacao);
    EXPECT_FALSE(difereDoArquivo(arquivo, aviso));
    EXPECT_FALSE(difereDoArquivo(arquivo, horarios));
    EXPECT_FALSE(difereDoArquivo(arquivo, personalizacao));
}

// A value differs from the file when the texts it would write do: exactly, case-sensitively.
TEST_F(ConfiguracoesTest, ComparisonsAreExactAndCaseSensitive) {
    const Notificacoes alerta{ModoAviso::Alerta, seconds(10), false};
    const Notificacoes navegador{ModoAviso::Navegador, seconds(10), false};
    const Notificacoes notificacao{ModoAviso::Notificacao, seconds(10), false};
    guardar("[Aviso]\r\nModo=Alerta\r\nDuracao=10\r\nSemPub=0\r\n");
    EXPECT_FALSE(difereDoArquivo(arquivo, alerta));
    EXPECT_TRUE(difereDoArquivo(arquivo, navegador));
    EXPECT_TRUE(difereDoArquivo(arquivo, notificacao));
    guardar("[Aviso]\r\nModo=Notificacao\r\nDuracao=10\r\nSemPub=0\r\n");
    EXPECT_EQ(lerNotificacoes(arquivo), notificacao);
    EXPECT_FALSE(difereDoArquivo(arquivo, notificacao));
    EXPECT_TRUE(difereDoArquivo(arquivo, alerta));
    EXPECT_TRUE(difereDoArquivo(arquivo, navegador));
    // The lower-case texts are chosen so that reading and comparing part ways: a value can be
    // recognised and still not be the text the program would write.
    guardar("[Aviso]\r\nModo=alerta\r\nDuracao=10\r\nSemPub=0\r\n"
            "[Horario]\r\nIntervalo=01 hora\r\n"
            "[Personalizar]\r\nCor=Preto\r\nEfeito=Baixo\r\n");
    // Read as the browser, which the page would show, yet written otherwise.
    EXPECT_EQ(lerNotificacoes(arquivo), navegador);
    // Neither "Alerta" nor "Navegador" equals the stored "alerta", so both count as a difference.
    EXPECT_TRUE(difereDoArquivo(arquivo, alerta));
    EXPECT_TRUE(difereDoArquivo(arquivo, navegador));
    EXPECT_EQ(lerHorarios(arquivo).intervalo, Intervalo::Hora1);
    // The interval was read as Hora1, but its written text is "01 Hora" and the file has "01
    // hora".
    EXPECT_TRUE(difereDoArquivo(arquivo, Horarios{Intervalo::Hora1, {}}));
    EXPECT_FALSE(difereDoArquivo(arquivo, Personalizacao{"Preto", "Baixo"}));
    // An empty colour is compared like any other text, although a save of everything would leave
    // the stored colour alone.
    EXPECT_TRUE(difereDoArquivo(arquivo, Personalizacao{"", "Baixo"}));
    EXPECT_TRUE(difereDoArquivo(arquivo, Personalizacao{"Preto", "baixo"}));
}

TEST_F(ConfiguracoesTest, TheScheduleIsComparedOverAllTwelveClockTimeKeys) {
    // First and last of the twelve keys, with nothing between them: a comparison that stopped at
    // the end of the given list or at the first gap would miss Horario11.
    guardar("[Horario]\r\nIntervalo=Personalizado\r\nHorario0=08:00\r\nHorario11=18:00\r\n");
    const Horarios um{Intervalo::Personalizado, {"08:00"}};
    EXPECT_TRUE(difereDoArquivo(arquivo, um));
    // Read back, the gap closes: the page lists what the load found.
    EXPECT_EQ(lerHorarios(arquivo), (Horarios{Intervalo::Personalizado, {"08:00", "18:00"}}));

    // Saving a shorter list also removes the keys beyond its end, so Horario11 goes and the file
    // then matches the single time.
    gravarAoSairDaPagina(arquivo, um);
    EXPECT_EQ(conteudo(), "[Horario]\r\nIntervalo=Personalizado\r\nHorario0=08:00\r\n");
    EXPECT_FALSE(difereDoArquivo(arquivo, um));
}

TEST_F(ConfiguracoesTest, WithEverythingSavedAnUnchosenColourOrEffectKeepsTheStoredOne) {
    guardar("[Personalizar]\r\nCor=Verde\r\nEfeito=Cima\r\n");
    // The empty colour leaves Verde in the file while Centro replaces Cima; the next save does the
    // reverse, so Centro survives it.
    gravarComTudo(arquivo, Personalizacao{"", "Centro"});
    EXPECT_EQ(lerPersonalizacao(arquivo), (Personalizacao{"Verde", "Centro"}));
    gravarComTudo(arquivo, Personalizacao{"Azul", ""});
    EXPECT_EQ(lerPersonalizacao(arquivo), (Personalizacao{"Azul", "Centro"}));

    // Leaving the page has no such exception: empty choices are written as empty values over Azul
    // and Centro.
    gravarAoSairDaPagina(arquivo, Personalizacao{"", ""});
    EXPECT_EQ(conteudo(), "[Personalizar]\r\nCor=\r\nEfeito=\r\n");
}

// No file is ever written here, so every reader must cope with its absence and give a default
// value instead of failing.
TEST_F(ConfiguracoesTest, MissingKeysReadAsEmpty) {
    EXPECT_EQ(lerPlano(arquivo), "");
    EXPECT_EQ(lerAcesso(arquivo, pastaDaChave()), Acesso{});
    EXPECT_EQ(lerNotificacoes(arquivo), Notificacoes{});
    EXPECT_EQ(lerHorarios(arquivo), Horarios{});
    EXPECT_EQ(lerPersonalizacao(arquivo), Personalizacao{});
    EXPECT_EQ(lerVersao(arquivo), "");
    EXPECT_EQ(lerUrlLogin(arquivo), "");
    EXPECT_EQ(lerUrlImagem(arquivo), "");
}

TEST_F(ConfiguracoesTest, APasswordTheKeyringCannotOpenNowReadsAsEmptyAndBlocked) {
    arquivo.write("Acesso", "Tipo", "1");
    arquivo.write("Acesso", "Login", "ABC");
    arquivo.write("Acesso", "UF", "MG");
    // Looks like a sealed password but cannot be opened. Plain text would be returned as it
    // stands, so the beginning matters here.
    arquivo.write("Acesso", "Senha", "v2:" + std::string(60, 'A'));
    const std::string antes = conteudo();

    // Only the password is affected: type, login and state are still read, and the last field
    // tells a blocked password from one that is simply empty.
    EXPECT_EQ(lerAcesso(arquivo, pastaDaChave()), (Acesso{"1", "ABC", "", "MG", true}));
    // Sealing again must leave such a text untouched; writing the empty password that was read
    // would destroy the stored one for good.
    resselarSenha(arquivo, pastaDaChave());
    EXPECT_EQ(conteudo(), antes);
}

const ContaAceita kConta{
    "1", "5", "ABC", "Segredo", "MG", "https://site/%s/", "https://site/l.jpg"};

TEST_F(ConfiguracoesTest, ANewFileHoldsTheAccountAndEveryDefaultInItsOrder) {
    gravarArquivoInicial(arquivo, kConta, pastaDaChave());

    // The sealed text cannot be known beforehand, so it is taken from the file and placed in the
    // expected bytes. The check that it is not "Segredo" is therefore needed: the comparison alone
    // would also pass with a plain password.
    const std::string senha = arquivo.read("Acesso", "Senha");
    EXPECT_NE(senha, "Segredo");
    EXPECT_EQ(conteudo(), "[QuarixAlerta]\r\nVersao=2.00\r\n"
                          "[Acesso]\r\nTipo=1\r\nPlano=5\r\nLogin=ABC\r\nSenha=" +
                              senha +
                              "\r\nUF=MG\r\nUrlLogin=https://site/%s/\r\n"
                              "UrlImagem=https://site/l.jpg\r\n"
                              "[Aviso]\r\nModo=Alerta\r\nDuracao=10\r\nSemPub=0\r\n"
                              "[Horario]\r\nIntervalo=30 Minutos\r\n"
                              "[Personalizar]\r\nCor=Preto\r\nEfeito=Baixo\r\n");
    // Opens the password with the same key folder that sealed it, so the account comes back with
    // its plain text.
    const Preferencias lidas = lerPreferencias(arquivo, pastaDaChave());
    EXPECT_EQ(lidas.plano, "5");
    EXPECT_EQ(lidas.acesso, (Acesso{"1", "ABC", "Segredo", "MG"}));
    EXPECT_EQ(lidas.notificacoes, (Notificacoes{ModoAviso::Alerta, seconds(10), false}));
    EXPECT_EQ(lidas.horarios, (Horarios{Intervalo::Minutos30, {}}));
    EXPECT_EQ(lidas.versao, "2.00");
    EXPECT_EQ(lidas.personalizacao, (Personalizacao{"Preto", "Baixo"}));
    EXPECT_EQ(lerUrlLogin(arquivo), "https://site/%s/");
    EXPECT_EQ(lerUrlImagem(arquivo), "https://site/l.jpg");
}

TEST_F(ConfiguracoesTest, AnAcceptedAccountReplacesOnlyTheAccountKeys) {
    // Extra stands in the account's own section without being an account key, so it shows that the
    // section is not replaced as a whole.
    guardar("[Acesso]\r\nLogin=velho\r\nExtra=fica\r\n[Aviso]\r\nModo=Navegador\r\n");
    gravarConta(arquivo, kConta, pastaDaChave());
    EXPECT_EQ(arquivo.read("Acesso", "Login"), "ABC");
    EXPECT_EQ(arquivo.read("Acesso", "Extra"), "fica");
    EXPECT_EQ(arquivo.read("Aviso", "Modo"), "Navegador");
    // The version and the other defaults belong to a new file only; storing an account in an
    // existing one does not add them.
    EXPECT_EQ(arquivo.read("QuarixAlerta", "Versao"), "");
    EXPECT_EQ(lerAcesso(arquivo, pastaDaChave()).senha, "Segredo");
}

TEST_F(ConfiguracoesTest, APasswordStoredInPlainTextReadsAsItIs) {
    arquivo.write("Acesso", "Senha", "antiga");
    EXPECT_EQ(lerAcesso(arquivo, pastaDaChave()).senha, "antiga");
    // Writes the sealed form over the plain one: the same reader accepts both and tells them apart
    // by the stored text.
    arquivo.write("Acesso", "Senha", senhaParaArquivo("nova", pastaDaChave()));
    EXPECT_EQ(lerAcesso(arquivo, pastaDaChave()).senha, "nova");
}

} // namespace
