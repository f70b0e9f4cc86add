/*
 * Lays out real settings files for a user and two office folders, and checks which value wins for
 * each key and what the office's own [Sistema] section gives: server, locks, update source and
 * logged warnings. The lookups go through LeituraEmCamadas over an IniFile and a
 * ConfiguracaoSistema, or through the whole ArquivoConfiguracoes store built on them. Each case
 * rewrites the files first and builds new readers afterwards, so nothing carries over from the
 * case before. The last two tests put an unusable or unreadable file in the first folder and
 * expect the second folder to stand in, with one warning that names the bad file.
 */
#include "settings/ConfiguracaoSistema.h"
#include "settings/ArquivoConfiguracoes.h"
#include "settings/Configuracoes.h"
#include "settings/IniFile.h"
#include "support/Arquivos.h"
#include "support/MensagensDoRegistro.h"
#include "support/PastasDeTeste.h"

#include <QTemporaryDir>
#include <filesystem>
#include <functional>
#include <gtest/gtest.h>
#include <optional>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

using namespace configuracoes;

// The user's file and up to two office folders, each with its Sentinax/Sentinax.dat.
class ConfiguracaoSistemaTest : public ::testing::Test {
protected:
    // Lies directly in the temporary folder, while the office files sit two levels further down,
    // so the two kinds share a file name but never a path.
    std::string usuario() const { return pasta.filePath("Sentinax.dat").toStdString(); }
    // Counts from 1: escritorio(2) is the folder "escritorio2", which sits at index 1 of pastas().
    std::string escritorio(int n) const {
        return pasta.filePath(QString("escritorio%1").arg(n)).toStdString();
    }
    // ConfiguracaoSistema is given only the folder; the "Sentinax/Sentinax.dat" part is what it
    // has to add by itself, so a test that writes here also checks that path.
    std::string arquivoDoEscritorio(int n) const {
        return escritorio(n) + "/Sentinax/Sentinax.dat";
    }
    // The order is the precedence: where both folders give a key, folder 1 wins.
    std::vector<std::string> pastas() const { return {escritorio(1), escritorio(2)}; }

    // Bytes for each office folder; an empty text leaves that folder without a file.
    void prepararEscritorios(const std::vector<std::string>& arquivos) const {
        // Both folders are rebuilt even when a case names one text or none; otherwise the second
        // folder would keep the file of an earlier case. Removing the whole tree also clears a
        // folder or a pipe left where the file belongs.
        for (int n = 1; n <= 2; ++n) {
            std::filesystem::remove_all(escritorio(n));
            std::filesystem::create_directories(escritorio(n) + "/Sentinax");
            // The size is tested first, which keeps the index in range: with one text given, n = 2
            // stops here and arquivos[1] is not touched.
            if (std::size_t(n) <= arquivos.size() && !arquivos[std::size_t(n) - 1].empty())
                gravarArquivo(arquivoDoEscritorio(n), arquivos[std::size_t(n) - 1]);
        }
    }
    // An empty text means no file at all, not a file of zero bytes, so the old file has to go
    // before the choice is made.
    void prepararUsuario(const std::string& bytes) const {
        std::filesystem::remove(usuario());
        if (!bytes.empty())
            gravarArquivo(usuario(), bytes);
    }

    // Deleted with all its content when the fixture goes. The cases inside one test share it,
    // which is why the helpers clean up before they write.
    QTemporaryDir pasta;
};

// One lookup and its result. An esperado of nullopt means that no layer gives the key, while ""
// means that the key is there with an empty value; the two must not be confused, since an empty
// user's value still hides the office's.
struct Consulta {
    const char* secao;
    const char* chave;
    std::optional<std::string> esperado;
};

// Each key: the user's value unless locked, else the office's, first folder first, else nothing.
TEST_F(ConfiguracaoSistemaTest, AKeyReadsTheUsersValueOverTheOfficesUnlessLocked) {
    // Clock times are the exception to key by key: Horario0 and its numbered fellows are taken
    // from one file as a whole. With only Horario1=09:00 in the user's file, the office's Horario0
    // and Horario2 stay hidden. A lock on one of them locks them all: Bloqueadas=Horario/Horario5
    // makes Horario0 read 07:00 and the user's Horario1 read as missing.
    const struct {
        const char* nome;
        std::string usuario;
        std::vector<std::string> escritorios;
        // Several lookups per case show that a rule stops at its own key: with only Aviso/Modo
        // locked, Modo gives the office's Alerta while Duracao still gives the user's 05.
        std::vector<Consulta> consultas;
    } casos[] = {
        {"the user's key wins",
         "[Aviso]\r\nModo=Navegador\r\n",
         {"[Aviso]\r\nModo=Alerta\r\n"},
         {{"Aviso", "Modo", "Navegador"}}},
        {"an empty value is the user's choice",
         "[Aviso]\r\nDuracao=\r\n",
         {"[Aviso]\r\nDuracao=15\r\n"},
         {{"Aviso", "Duracao", ""}}},
        {"a key the user lacks takes the office's",
         "[Aviso]\r\nSemPub=1\r\n",
         {"[Aviso]\r\nModo=Alerta\r\n"},
         {{"Aviso", "Modo", "Alerta"}, {"Aviso", "SemPub", "1"}}},
        {"a missing file is the office's",
         "",
         {"[Acesso]\r\nUF=RJ\r\nTipo=1\r\n"},
         {{"Acesso", "UF", "RJ"}, {"Acesso", "Tipo", "1"}}},
        {"locked: the office's value, the user's line ignored",
         "[Aviso]\r\nModo=Navegador\r\nDuracao=05\r\n",
         {"[Aviso]\r\nModo=Alerta\r\nDuracao=15\r\n[Sistema]\r\nBloqueadas=Aviso/Modo\r\n"},
         {{"Aviso", "Modo", "Alerta"}, {"Aviso", "Duracao", "05"}}},
        {"the office's notification mode, locked",
         "[Aviso]\r\nModo=Alerta\r\n",
         {"[Aviso]\r\nModo=Notificacao\r\n[Sistema]\r\nBloqueadas=Aviso/Modo\r\n"},
         {{"Aviso", "Modo", "Notificacao"}}},
        {"locked without the office's value: missing",
         "[Personalizar]\r\nCor=Verde\r\n",
         {"[Sistema]\r\nBloqueadas=Personalizar/Cor\r\n"},
         {{"Personalizar", "Cor", std::nullopt}}},
        {"the first folder listed wins, key by key",
         "",
         {"[Personalizar]\r\nCor=Verde\r\n", "[Personalizar]\r\nCor=Azul\r\nEfeito=Cima\r\n"},
         {{"Personalizar", "Cor", "Verde"}, {"Personalizar", "Efeito", "Cima"}}},
        {"a lock of a later folder counts when the first names none",
         "[Personalizar]\r\nCor=Verde\r\n",
         {"[Personalizar]\r\nCor=Azul\r\n", "[Sistema]\r\nBloqueadas=Personalizar/Cor\r\n"},
         {{"Personalizar", "Cor", "Azul"}}},
        {"names regardless of letter case",
         "[AVISO]\r\nmodo=Navegador\r\n",
         {"[aviso]\r\nMODO=Alerta\r\nsempub=1\r\n[sistema]\r\nbloqueadas= AVISO/MODO \r\n"},
         {{"Aviso", "Modo", "Alerta"}, {"Aviso", "SemPub", "1"}}},
        {"[Sistema] is no setting, in either file",
         "[Sistema]\r\nBloqueadas=Aviso/Modo\r\n[Aviso]\r\nModo=Navegador\r\n",
         {"[Sistema]\r\nServidor=http://x/\r\n[Aviso]\r\nModo=Alerta\r\n"},
         {{"Sistema", "Servidor", std::nullopt}, {"Aviso", "Modo", "Navegador"}}},
        {"the account's own keys never come from the office",
         "",
         {"[Acesso]\r\nPlano=2\r\nLogin=ABC\r\nSenha=x\r\nUrlLogin=u\r\nUrlImagem=i\r\nUF=SP\r\n"
          "[QuarixAlerta]\r\nVersao=9.99\r\n"},
         {{"Acesso", "Plano", std::nullopt},
          {"Acesso", "Login", std::nullopt},
          {"Acesso", "Senha", std::nullopt},
          {"Acesso", "UrlLogin", std::nullopt},
          {"Acesso", "UrlImagem", std::nullopt},
          {"QuarixAlerta", "Versao", std::nullopt},
          {"Acesso", "UF", "SP"}}},
        {"the user's clock times are one list",
         "[Horario]\r\nHorario1=09:00\r\n",
         {"[Horario]\r\nHorario0=07:00\r\nHorario1=08:00\r\nHorario2=10:00\r\n"},
         {{"Horario", "Horario0", std::nullopt},
          {"Horario", "Horario1", "09:00"},
          {"Horario", "Horario2", std::nullopt}}},
        {"the office's clock times are one list, from the first folder with any",
         "[Horario]\r\nIntervalo=Personalizado\r\n",
         {"[Horario]\r\nIntervalo=01 Hora\r\n", "[Horario]\r\nHorario3=12:00\r\n"},
         {{"Horario", "Intervalo", "Personalizado"},
          {"Horario", "Horario0", std::nullopt},
          {"Horario", "Horario3", "12:00"}}},
        {"locked clock times: the office's list",
         "[Horario]\r\nHorario0=09:00\r\nHorario1=10:00\r\n",
         {"[Horario]\r\nHorario0=07:00\r\n[Sistema]\r\nBloqueadas=Horario/Horario5\r\n"},
         {{"Horario", "Horario0", "07:00"}, {"Horario", "Horario1", std::nullopt}}},
    };
    for (const auto& caso : casos) {
        // The files have to be in place before the readers below are built for this case.
        prepararUsuario(caso.usuario);
        prepararEscritorios(caso.escritorios);
        const ConfiguracaoSistema sistema(pastas());
        const IniFile arquivo(usuario());
        // Holds on to the two objects above by reference or address, so they are declared first
        // and outlive it.
        const LeituraEmCamadas camadas(arquivo, &sistema);
        for (const Consulta& consulta : caso.consultas)
            EXPECT_EQ(camadas.valor(consulta.secao, consulta.chave), consulta.esperado)
                << caso.nome << ": " << consulta.secao << "/" << consulta.chave;
    }
}

// What the pages and the check are given is the layered values, by the readers' own rules.
TEST_F(ConfiguracaoSistemaTest, TheStoreLoadsTheLayeredValues) {
    // The user's UF and Modo are locked by the office file below, SemPub and Intervalo are not,
    // and there is no clock time, colour or duration here. Each way a value can be chosen thus
    // appears in one load.
    prepararUsuario("[Acesso]\r\nPlano=2\r\nUF=MG\r\n[Aviso]\r\nModo=Navegador\r\nSemPub=0\r\n"
                    "[Horario]\r\nIntervalo=02 Horas\r\n");
    prepararEscritorios({"[Acesso]\r\nUF=RJ\r\nTipo=0\r\n[Aviso]\r\nModo=Alerta\r\nDuracao=15\r\n"
                         "[Horario]\r\nIntervalo=Personalizado\r\nHorario0=08:00\r\n"
                         "Horario1=18:00\r\n[Personalizar]\r\nCor=Verde\r\n"
                         "[Sistema]\r\nBloqueadas=Acesso/UF,Aviso/Modo\r\n"});
    ArquivoConfiguracoes arquivo(usuario(), pastaDaChave(), ConfiguracaoSistema(pastas()));

    const auto lidas = arquivo.carregar();

    ASSERT_TRUE(lidas);
    EXPECT_EQ(lidas->plano, "2");
    // Locked, so the office's RJ replaces the user's MG.
    EXPECT_EQ(lidas->acesso.uf, "RJ");
    EXPECT_EQ(lidas->acesso.tipo, "0");
    // Three sources in one structure: Modo from the lock, 15 seconds from the office because the
    // user has no Duracao, and SemPub=0 from the user's file.
    EXPECT_EQ(lidas->notificacoes,
              (Notificacoes{ModoAviso::Alerta, std::chrono::seconds(15), false}));
    // The interval is the user's own, but with no clock time in the user's file the office's whole
    // list comes in beside it.
    EXPECT_EQ(lidas->horarios, (Horarios{Intervalo::Horas2, {"08:00", "18:00"}}));
    // Efeito is in neither file and reads as empty, not as a program default.
    EXPECT_EQ(lidas->personalizacao, (Personalizacao{"Verde", ""}));
    EXPECT_EQ(arquivo.uf(), "RJ");
    // A page showing what is in force has nothing to save.
    EXPECT_FALSE(arquivo.difere(lidas->notificacoes));
    EXPECT_FALSE(arquivo.difere(lidas->horarios));
    EXPECT_FALSE(arquivo.difere(lidas->personalizacao));
    // Navegador is what the user's file says, yet it counts as a difference: the comparison is
    // with the values in force, where the lock gives Alerta.
    EXPECT_TRUE(
        arquivo.difere(Notificacoes{ModoAviso::Navegador, std::chrono::seconds(15), false}));
}

TEST_F(ConfiguracaoSistemaTest, ItsSectionSaysTheServerTheLocksAndHowUpdatesCome) {
    const struct {
        const char* nome;
        // The keys of [Sistema] are looked up one by one too: in the second case Servidor and
        // Atualizacao come from folder 1, while Bloqueadas comes from folder 2 because folder 1
        // has none.
        std::vector<std::string> escritorios;
        std::string servidor;
        // One flag per lockable setting, with the clock times sharing a single one:
        // Horario/Horario11 sets it, while Horario12 and Horario01 are not accepted as names.
        Bloqueios bloqueios;
        bool pacote;
        // Warnings expected in the log. In the case with 8, each refused name counts once: Senha,
        // Login, Plano, UrlLogin, Nada, Aviso/Cor, Horario12 and Horario01. The empty item between
        // two commas adds none, nor does Aviso/Modo, which is lockable and has an office value.
        int avisos;
    } casos[] = {
        {"nothing", {}, "", {}, false, 0},
        {"the first folder's values",
         {"[Sistema]\r\nServidor= https://um/ws.php \r\nAtualizacao=Pacote\r\n",
          "[Sistema]\r\nServidor=https://dois/\r\nAtualizacao=Programa\r\n"
          "Bloqueadas=Aviso/SemPub\r\n[Aviso]\r\nSemPub=1\r\n"},
         "https://um/ws.php",
         {.semPub = true},
         true,
         0},
        {"Pacote regardless of letter case",
         {"[SISTEMA]\r\natualizacao=pACOTE\r\n"},
         "",
         {},
         true,
         0},
        {"another update value", {"[Sistema]\r\nAtualizacao=Nunca\r\n"}, "", {}, false, 1},
        {"every lockable key, blanks and case aside",
         {"[Sistema]\r\nBloqueadas= acesso/uf ,Acesso/Tipo,AVISO/MODO,Aviso/Duracao, Aviso/SemPub,"
          "Horario/Intervalo,Horario/Horario11,Personalizar/Cor,Personalizar / Efeito,\r\n"
          "[Acesso]\r\nUF=SP\r\nTipo=0\r\n[Aviso]\r\nModo=Alerta\r\nDuracao=10\r\nSemPub=0\r\n"
          "[Horario]\r\nIntervalo=01 Hora\r\n[Personalizar]\r\nCor=Azul\r\nEfeito=Cima\r\n"},
         "",
         {true, true, true, true, true, true, true, true, true},
         false,
         0},
        {"the account's own keys and unknown names are not locked",
         {"[Sistema]\r\nBloqueadas=Acesso/Senha,Acesso/Login,Acesso/Plano,Acesso/UrlLogin,"
          "Nada,Aviso/Cor,Horario/Horario12,Horario/Horario01,,Aviso/Modo\r\n"
          "[Aviso]\r\nModo=Alerta\r\n"},
         "",
         {.modo = true},
         false,
         8},
        {"a lock without a value is named in the log",
         {"[Sistema]\r\nBloqueadas=Aviso/Duracao\r\n"},
         "",
         {.duracao = true},
         false,
         1},
    };
    for (const auto& caso : casos) {
        prepararEscritorios(caso.escritorios);
        // Listens before the object below is built, so that the warnings raised while it reads the
        // files are counted.
        const MensagensDoRegistro registro("sentinax.settings");

        const ConfiguracaoSistema sistema(pastas());

        EXPECT_EQ(sistema.servidor(), caso.servidor) << caso.nome;
        EXPECT_EQ(sistema.bloqueios(), caso.bloqueios) << caso.nome;
        EXPECT_EQ(sistema.atualizacaoPeloPacote(), caso.pacote) << caso.nome;
        EXPECT_EQ(registro.avisos().size(), caso.avisos)
            << caso.nome << ": " << registro.avisos().join(" | ").toStdString();
    }
}

// A system file that cannot serve is left out with a warning, never a failure: the next folder's
// file and the program's own defaults stand in.
TEST_F(ConfiguracaoSistemaTest, AFileThatCannotServeIsLeftOutWithAWarning) {
    // Valid settings that are in no other file of the test: if a spoiled file were read after all,
    // Cor or Servidor would show it.
    const std::string bom = "[Personalizar]\r\nCor=Azul\r\n[Sistema]\r\nServidor=http://1/\r\n";
    const struct {
        const char* nome;
        // Gets the path of the first office's file, where nothing exists yet, and puts the
        // unusable thing there.
        std::function<void(const std::string&)> preparar;
    } casos[] = {
        {"too large",
         [&](const std::string& caminho) {
             // The padding alone is as long as the limit, so the total passes it by the length of
             // the good text.
             gravarArquivo(caminho, bom + std::string(IniFile::maxFileBytes, ';'));
         }},
        {"a folder",
         [](const std::string& caminho) { std::filesystem::create_directory(caminho); }},
        {"a pipe, never waited on",
         [](const std::string& caminho) { ASSERT_EQ(::mkfifo(caminho.c_str(), 0644), 0); }},
        {"no text", [&](const std::string& caminho) { gravarArquivo(caminho, bom + '\0'); }},
        {"a control character",
         [&](const std::string& caminho) { gravarArquivo(caminho, "\x1b" + bom); }},
    };
    for (const auto& caso : casos) {
        // The empty first text keeps the path free, as mkfifo fails on a path that exists. Efeito
        // in the second folder proves that the search went on.
        prepararEscritorios({"", "[Personalizar]\r\nEfeito=Cima\r\n"});
        caso.preparar(arquivoDoEscritorio(1));
        const MensagensDoRegistro registro("sentinax.settings");

        // Opening a pipe for reading normally blocks until a writer comes, and here none does: a
        // plain open would hang the test instead of failing it.
        const ConfiguracaoSistema sistema(pastas());

        EXPECT_EQ(sistema.valor("Personalizar", "Cor"), std::nullopt) << caso.nome;
        EXPECT_EQ(sistema.valor("Personalizar", "Efeito"), "Cima") << caso.nome;
        EXPECT_EQ(sistema.servidor(), "") << caso.nome;
        // Stops this test when the count is wrong, because the next check reads the first entry.
        ASSERT_EQ(registro.avisos().size(), 1) << caso.nome;
        EXPECT_TRUE(registro.avisos()[0].contains(QString::fromStdString(arquivoDoEscritorio(1))))
            << caso.nome << ": " << registro.avisos()[0].toStdString();
    }
}

// A file this user may not read (the superuser tries as another user) is left out the same way;
// one that is not there is no warning.
TEST_F(ConfiguracaoSistemaTest, AFileTheUserMayNotReadIsLeftOutWithAWarning) {
    // The same key in both files tells which one was read: Azul would mean the forbidden file,
    // Verde the one after it.
    prepararEscritorios({"[Personalizar]\r\nCor=Azul\r\n", "[Personalizar]\r\nCor=Verde\r\n"});
    // The temporary folder is created for its owner only. Unless the whole path is opened, another
    // user could reach neither office file, and Verde would not be found.
    for (const std::string& caminho :
         {pasta.path().toStdString(), escritorio(1), escritorio(1) + "/Sentinax", escritorio(2),
          escritorio(2) + "/Sentinax"})
        ASSERT_EQ(::chmod(caminho.c_str(), 0755), 0);
    // Without any permission bits even the owner is refused; the superuser is not, hence the two
    // ways of running the check below.
    ASSERT_EQ(::chmod(arquivoDoEscritorio(1).c_str(), 0), 0);
    // The first folder does not exist. It must add no warning, so the count expected below stays
    // at one.
    const std::vector<std::string> pastasLidas{pasta.filePath("nenhuma").toStdString(),
                                               escritorio(1), escritorio(2)};
    // 0: as expected; otherwise which check failed.
    const auto verificar = [&] {
        // Failures come back as numbers because the check may run in a forked child, where a
        // recorded test failure would be lost when that process ends.
        const MensagensDoRegistro registro("sentinax.settings");
        const ConfiguracaoSistema sistema(pastasLidas);
        if (sistema.valor("Personalizar", "Cor") != "Verde")
            return 1;
        if (registro.avisos().size() != 1 ||
            !registro.avisos()[0].contains(QString::fromStdString(arquivoDoEscritorio(1))))
            return 2;
        return 0;
    };
    if (::geteuid() != 0) {
        EXPECT_EQ(verificar(), 0);
        return;
    }
    constexpr uid_t nobody = 65534;
    // The rights are given up in a child, since the test process must stay superuser for its
    // clean-up and for later tests.
    const pid_t filho = ::fork();
    ASSERT_GE(filho, 0);
    // The child leaves through _exit on both paths, so it neither goes on running the other tests
    // nor writes out buffers copied from the parent.
    if (filho == 0) {
        // The group has to change first: once the user id is given up, the process may no longer
        // change its group. Setting the real, effective and saved ids together leaves no way back.
        if (::setresgid(nobody, nobody, nobody) != 0 || ::setresuid(nobody, nobody, nobody) != 0)
            ::_exit(3);
        ::_exit(verificar());
    }
    int status = -1;
    ASSERT_EQ(::waitpid(filho, &status, 0), filho);
    // A child ended by a signal also fails here. Exit code 1 is a wrong colour, 2 a wrong warning,
    // 3 that the ids could not be changed.
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "exit " << WEXITSTATUS(status);
}

} // namespace
