/*
 * Checks what the store writes to the user's file when an office file presets and locks some keys.
 * Each case writes both files, loads the store, runs one save, compares the user's file byte for
 * byte and loads again to see which values are in force. A locked key is thus checked twice: its
 * line in the user's file must not change, and the value read must still be the office's. The last
 * test covers an emptied list of clock times, which has to hide the office's list.
 */
#include "settings/ArquivoConfiguracoes.h"
#include "support/Arquivos.h"
#include "support/PastasDeTeste.h"

#include <QTemporaryDir>
#include <filesystem>
#include <functional>
#include <gtest/gtest.h>
#include <optional>

namespace {

using namespace configuracoes;

// The office presets and locks: its keys are written to no user's file by any save.
const std::string kEscritorio = "[Acesso]\r\nUF=RJ\r\nTipo=1\r\n"
                                "[Aviso]\r\nModo=Alerta\r\nDuracao=15\r\n"
                                "[Horario]\r\nHorario0=07:00\r\n"
                                "[Personalizar]\r\nCor=Azul\r\nEfeito=Cima\r\n"
                                "[Sistema]\r\nBloqueadas=Aviso/Modo, Acesso/UF, Horario/Horario0, "
                                "Personalizar/Cor\r\n";

// UF=MG goes against the locked UF and must not reach the file, while Tipo=2 must: the office
// presets Tipo=1 but does not lock it.
const ContaAceita kConta{"2", "5", "ABC", "Segredo", "MG", "https://s/%s", "https://s/l.jpg"};

// The sealed password differs on each write: its value is left out of the comparison.
std::string semSenha(std::string bytes) {
    // Cuts from after the equals sign up to the carriage return, so "Senha=abc\r\nUF=MG" becomes
    // "Senha=\r\nUF=MG". The key and its line end stay, which keeps its place in the file under
    // comparison; a text without the key comes back as it was.
    const std::string chave = "Senha=";
    if (const size_t inicio = bytes.find(chave); inicio != std::string::npos) {
        const size_t valor = inicio + chave.size();
        bytes.erase(valor, bytes.find('\r', valor) - valor);
    }
    return bytes;
}

class GravacaoComEscritorioTest : public ::testing::Test {
protected:
    // The temporary folder is already there when this body runs, since members are built first;
    // create_directories makes both missing levels.
    GravacaoComEscritorioTest() { std::filesystem::create_directories(escritorio() + "/Sentinax"); }
    std::string usuario() const { return pasta.filePath("Sentinax.dat").toStdString(); }
    std::string escritorio() const { return pasta.filePath("xdg").toStdString(); }
    // Replaces the office file before building the store on it. The store comes back without
    // having been loaded, so the caller runs carregar() first.
    ArquivoConfiguracoes arquivoSobre(const std::string& doEscritorio) const {
        gravarArquivo(escritorio() + "/Sentinax/Sentinax.dat", doEscritorio);
        return {usuario(), pastaDaChave(), ConfiguracaoSistema({escritorio()})};
    }

    QTemporaryDir pasta;
};

// Every save leaves a locked key's line as the user's file had it (or absent), byte for byte, and
// writes the rest as it always does.
TEST_F(GravacaoComEscritorioTest, NoSaveWritesALockedKey) {
    // UF is in lower case and unlike both the office's RJ and the account's MG, so any rewriting
    // of the locked line would show.
    const std::string antigo = "[Acesso]\r\nPlano=2\r\nUF=sp\r\n"
                               "[Aviso]\r\nModo=Navegador\r\n"
                               "[Horario]\r\nIntervalo=01 Hora\r\nHorario0=09:00\r\n"
                               "[Personalizar]\r\nCor=Preto\r\n";
    const Notificacoes aviso{ModoAviso::Navegador, std::chrono::seconds(5), true};
    // Two times that must not appear in any result, because the office's lock on Horario0 covers
    // the whole list.
    const Horarios horarios{Intervalo::Personalizado, {"11:00", "12:00"}};
    const Personalizacao personalizacao{"Verde", "Centro"};
    const std::string avisoGravado = "[Aviso]\r\nModo=Navegador\r\nDuracao=05\r\nSemPub=1\r\n";
    // The unlocked interval is saved, the user's old 09:00 stays, and neither 11:00 nor 12:00 is
    // written.
    const std::string horarioGravado = "[Horario]\r\nIntervalo=Personalizado\r\nHorario0=09:00\r\n";
    // The chosen Verde is dropped for the stored Preto because Cor is locked; Efeito is only
    // preset, so Centro is saved.
    const std::string personalizarGravado = "[Personalizar]\r\nCor=Preto\r\nEfeito=Centro\r\n";
    const struct {
        const char* nome;
        // Without a value the user has no file, and storing the account then creates one with
        // defaults as well.
        std::optional<std::string> inicio;
        std::function<void(ArquivoConfiguracoes&)> gravar;
        // In the new file Duracao=15 and Efeito=Cima come from the office, SemPub=0 and 30 Minutos
        // from the program. UF, Modo, Cor and the clock times are left out altogether, so no copy
        // of a locked value is stored.
        std::string esperado;
    } casos[] = {
        {"everything saved", antigo,
         [&](ArquivoConfiguracoes& a) { a.gravarTudo(aviso, horarios, personalizacao); },
         "[Acesso]\r\nPlano=2\r\nUF=sp\r\n" + avisoGravado + horarioGravado + personalizarGravado},
        {"notifications page left", antigo,
         [&](ArquivoConfiguracoes& a) { a.gravarAoSairDaPagina(aviso); },
         "[Acesso]\r\nPlano=2\r\nUF=sp\r\n" + avisoGravado +
             "[Horario]\r\nIntervalo=01 Hora\r\nHorario0=09:00\r\n[Personalizar]\r\nCor=Preto\r\n"},
        {"schedule page left", antigo,
         [&](ArquivoConfiguracoes& a) { a.gravarAoSairDaPagina(horarios); },
         "[Acesso]\r\nPlano=2\r\nUF=sp\r\n[Aviso]\r\nModo=Navegador\r\n" + horarioGravado +
             "[Personalizar]\r\nCor=Preto\r\n"},
        {"personalisation page left", antigo,
         [&](ArquivoConfiguracoes& a) { a.gravarAoSairDaPagina(personalizacao); },
         "[Acesso]\r\nPlano=2\r\nUF=sp\r\n[Aviso]\r\nModo=Navegador\r\n"
         "[Horario]\r\nIntervalo=01 Hora\r\nHorario0=09:00\r\n" +
             personalizarGravado},
        {"an account stored", antigo, [&](ArquivoConfiguracoes& a) { a.gravarConta(kConta); },
         "[Acesso]\r\nPlano=5\r\nUF=sp\r\nTipo=2\r\nLogin=ABC\r\nSenha=\r\n"
         "UrlLogin=https://s/%s\r\nUrlImagem=https://s/l.jpg\r\n"
         "[Aviso]\r\nModo=Navegador\r\n[Horario]\r\nIntervalo=01 Hora\r\nHorario0=09:00\r\n"
         "[Personalizar]\r\nCor=Preto\r\n"},
        // The office's defaults where it gives them, the program's elsewhere; no locked key.
        {"the first access's new file", std::nullopt,
         [&](ArquivoConfiguracoes& a) { a.gravarConta(kConta); },
         "[QuarixAlerta]\r\nVersao=2.00\r\n"
         "[Acesso]\r\nTipo=2\r\nPlano=5\r\nLogin=ABC\r\nSenha=\r\n"
         "UrlLogin=https://s/%s\r\nUrlImagem=https://s/l.jpg\r\n"
         "[Aviso]\r\nDuracao=15\r\nSemPub=0\r\n[Horario]\r\nIntervalo=30 Minutos\r\n"
         "[Personalizar]\r\nEfeito=Cima\r\n"},
    };
    for (const auto& caso : casos) {
        std::filesystem::remove(usuario());
        if (caso.inicio)
            gravarArquivo(usuario(), *caso.inicio);
        ArquivoConfiguracoes arquivo = arquivoSobre(kEscritorio);
        arquivo.carregar();

        caso.gravar(arquivo);

        // Tells a changed locked line from a missing one, and also catches a key written in the
        // wrong place.
        EXPECT_EQ(semSenha(lerArquivo(usuario())), caso.esperado) << caso.nome;
        // What is in force after the save: the office's locked values.
        const auto lidas = arquivo.carregar();
        ASSERT_TRUE(lidas) << caso.nome;
        EXPECT_EQ(lidas->acesso.uf, "RJ") << caso.nome;
        EXPECT_EQ(lidas->notificacoes.modo, ModoAviso::Alerta) << caso.nome;
        // The user's 09:00 is still in the file for the cases that began with one, yet the locked
        // office list is what counts.
        EXPECT_EQ(lidas->horarios.horarios, QStringList{"07:00"}) << caso.nome;
        EXPECT_EQ(lidas->personalizacao.cor, "Azul") << caso.nome;
    }
}

// Emptied, a list over the office's clock times keeps an empty first key, so that the office's
// times do not come back; without the office's times nothing is left.
TEST_F(GravacaoComEscritorioTest, AnEmptiedListStaysEmptyOverTheOfficesTimes) {
    // Keeps an interval, so that only the list of times is empty.
    const Horarios vazia{Intervalo::Hora1, {}};
    const struct {
        const char* nome;
        std::string doEscritorio;
        std::string esperado;
    } casos[] = {
        {"the office lists times", "[Horario]\r\nHorario0=07:00\r\n",
         "[Horario]\r\nIntervalo=01 Hora\r\nHorario0=\r\n"},
        {"the office lists none", "[Horario]\r\nIntervalo=02 Horas\r\n",
         "[Horario]\r\nIntervalo=01 Hora\r\n"},
    };
    for (const auto& caso : casos) {
        // Starts each case from one stored time, so that the save really has something to remove.
        gravarArquivo(usuario(), "[Horario]\r\nIntervalo=01 Hora\r\nHorario0=08:00\r\n");
        ArquivoConfiguracoes arquivo = arquivoSobre(caso.doEscritorio);
        arquivo.carregar();

        // An empty list would normally just remove the keys, but then the user's file would have
        // no clock time and the office's 07:00 would be read again. The empty Horario0 counts as a
        // list of the user's own.
        arquivo.gravarAoSairDaPagina(vazia);

        EXPECT_EQ(lerArquivo(usuario()), caso.esperado) << caso.nome;
        // The empty key reads back as no time at all, not as a list with one blank entry.
        EXPECT_EQ(arquivo.carregar()->horarios, vazia) << caso.nome;
        EXPECT_FALSE(arquivo.difere(vazia)) << caso.nome;
    }
}

} // namespace
