/*
 * Saves the settings from the pages of a running main window and checks the resulting file. Each
 * test creates the window over given lines, changes controls or leaves them as loaded, saves, and
 * reads the file back by key or as raw bytes. Raw bytes serve where the numbering of lines, an
 * empty value or an untouched section matters. What is written is what the pages show, except for
 * the account and version, which a save leaves alone. A save that fails reports it and ends the
 * client.
 */
#include "account/ui/PaginaAcesso.h"
#include "appearance/ui/PaginaNotificacoes.h"
#include "appearance/ui/PaginaPersonalizar.h"
#include "platform/ExecucaoProtegida.h"
#include "platform/widgets/FlatImageButton.h"
#include "schedule/ui/PaginaHorarios.h"
#include "support/Controles.h"
#include "support/EndRequest.h"
#include "support/ui/JanelaComArquivo.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QRadioButton>
#include <regex>
#include <sys/stat.h>

namespace {

class GravarConfiguracoesTest : public JanelaComArquivo {
protected:
    // The clock-time entries of the file, in the order of their lines.
    static std::vector<std::string> linhasDeHorario() {
        // The bytes need a named variable because the regex iterators point into it for the whole
        // loop.
        const std::string bytes = conteudo();
        // Stops at the carriage return, so "Horario0=07:30\r\n" gives "Horario0=07:30". The
        // section header has no digits and "=" after the name and does not match.
        const std::regex linha("Horario[0-9]+=[^\r]*");
        std::vector<std::string> linhas;
        for (auto achado = std::sregex_iterator(bytes.begin(), bytes.end(), linha);
             achado != std::sregex_iterator(); ++achado)
            linhas.push_back(achado->str());
        return linhas;
    }
};

TEST_F(GravarConfiguracoesTest, WritesThePagesButNeitherTheAccountNorTheVersion) {
    criarJanela({"[QuarixAlerta]", "Versao=2.00", "[Acesso]", "Tipo=2", "Plano=5", "Login=abc",
                 "UF=SP", "[Aviso]", "Modo=Navegador", "Duracao=10", "SemPub=0", "[Horario]",
                 "Intervalo=30 Minutos", "Horario0=09:00", "[Personalizar]", "Cor=Preto",
                 "Efeito=Baixo"});
    // Everything before [Aviso] is the version and the account, kept here to be compared byte for
    // byte after the save.
    const std::string antesDosAvisos = conteudo().substr(0, conteudo().find("[Aviso]"));
    // These two edits on the account page are the ones that must not reach the file.
    controle<QLineEdit>(&acesso(), "edtUsuario")->setText("OUTRO");
    controle<QRadioButton>(&acesso(), "rdbIndividual")->setChecked(true);
    controle<QRadioButton>(&notificacoes(), "rdbAvisoCantoInferior")->setChecked(true);
    // Index 2 is the entry "15"; the file started with 10.
    controle<QComboBox>(&notificacoes(), "cbxAvisoVisivelDurante")->setCurrentIndex(2);
    controle<QCheckBox>(&notificacoes(), "chkAvisoSemPublicacao")->setChecked(true);
    // Index 5 is "Personalizado", replacing the stored "30 Minutos".
    controle<QComboBox>(&horarios(), "cbxIntervalo")->setCurrentIndex(5);
    controle<QListWidget>(&horarios(), "lbxHorarios")->clear();
    controle<QListWidget>(&horarios(), "lbxHorarios")->addItems({"07:30", "18:00"});
    controle<QRadioButton>(&personalizar(), "rdbLilas")->setChecked(true);
    controle<QRadioButton>(&personalizar(), "rdbCentro")->setChecked(true);

    cliente->gravarConfiguracoes();

    EXPECT_EQ(ler("Aviso", "Modo"), "Alerta");
    EXPECT_EQ(ler("Aviso", "Duracao"), "15");
    EXPECT_EQ(ler("Aviso", "SemPub"), "1");
    EXPECT_EQ(ler("Horario", "Intervalo"), "Personalizado");
    EXPECT_EQ(linhasDeHorario(), (std::vector<std::string>{"Horario0=07:30", "Horario1=18:00"}));
    EXPECT_EQ(ler("Personalizar", "Cor"), "Lilas");
    EXPECT_EQ(ler("Personalizar", "Efeito"), "Centro");
    EXPECT_EQ(conteudo().substr(0, conteudo().find("[Aviso]")), antesDosAvisos);
    // The one box belongs to the creation of the window; a save that succeeds adds none.
    EXPECT_EQ(caixas.seen(), QStringList{kCaixaLogo});
}

TEST_F(GravarConfiguracoesTest, ClockTimesAreRenumberedWithoutGaps) {
    // Number 1 is missing and number 5 is empty. The empty entry is dropped and the others are
    // numbered by position, so 12:00 moves from Horario2 to Horario1.
    criarJanela({"[Acesso]", "Plano=5", "[Horario]", "Intervalo=Personalizado", "Horario0=08:00",
                 "Horario2=12:00", "Horario5="});

    cliente->gravarConfiguracoes();

    EXPECT_EQ(linhasDeHorario(), (std::vector<std::string>{"Horario0=08:00", "Horario1=12:00"}));
}

TEST_F(GravarConfiguracoesTest, AnEmptyScheduleLeavesNoClockTime) {
    // Twelve entries take the numbers to two digits, so the test also proves that Horario10 and
    // Horario11 are removed.
    criarJanela({"[Acesso]", "Plano=5", "[Horario]", "Intervalo=Personalizado", "Horario0=01:00",
                 "Horario1=02:00", "Horario2=03:00", "Horario3=04:00", "Horario4=05:00",
                 "Horario5=06:00", "Horario6=07:00", "Horario7=08:00", "Horario8=09:00",
                 "Horario9=10:00", "Horario10=11:00", "Horario11=12:00"});
    controle<QListWidget>(&horarios(), "lbxHorarios")->clear();
    // Index 1 is the entry "01 Hora".
    controle<QComboBox>(&horarios(), "cbxIntervalo")->setCurrentIndex(1);

    cliente->gravarConfiguracoes();

    EXPECT_TRUE(linhasDeHorario().empty());
    EXPECT_EQ(ler("Horario", "Intervalo"), "01 Hora");
}

TEST_F(GravarConfiguracoesTest, UnknownValuesAreSavedAsThePagesShowThem) {
    // Each value misses a known one, some narrowly: "alerta" differs from "Alerta" by case and "5"
    // from "05" by a digit. The mode then falls back to Navegador, SemPub to 0, and the duration
    // and interval are saved empty.
    criarJanela({"[Acesso]", "Plano=5", "[Aviso]", "Modo=alerta", "Duracao=5", "SemPub=sim",
                 "[Horario]", "Intervalo=Semanal", "[Personalizar]", "Cor=preto", "Efeito=Giro"});

    cliente->gravarConfiguracoes();

    const std::string bytes = conteudo();
    EXPECT_NE(bytes.find("Modo=Navegador\r\n"), std::string::npos);
    EXPECT_NE(bytes.find("Duracao=\r\n"), std::string::npos);
    EXPECT_NE(bytes.find("SemPub=0\r\n"), std::string::npos);
    EXPECT_NE(bytes.find("Intervalo=\r\n"), std::string::npos);
    // With no colour or effect chosen the stored names stay.
    EXPECT_NE(bytes.find("Cor=preto\r\n"), std::string::npos);
    EXPECT_NE(bytes.find("Efeito=Giro\r\n"), std::string::npos);
}

TEST_F(GravarConfiguracoesTest, AReadOnlyFileIsReportedAndEndsTheApplication) {
    criarJanela({"[Acesso]", "Plano=5", "[Aviso]", "Modo=Navegador"});
    // The edit makes the page differ from the file, so unchanged bytes at the end prove that
    // nothing was written.
    controle<QRadioButton>(&notificacoes(), "rdbAvisoCantoInferior")->setChecked(true);
    const std::string antes = conteudo();
    // Mode 0444 makes the file read-only for an ordinary user; root would still be able to write.
    ASSERT_EQ(::chmod(settingsFilePath().c_str(), 0444), 0);

    EXPECT_FALSE(cliente->gravarConfiguracoes());

    EXPECT_EQ(caixas.seen(),
              (QStringList{kCaixaLogo, "Não foi possível gravar suas configurações de usuário!|"
                                       "Talvez seja por causa do firewall de sua máquina. Peça ao "
                                       "administrador da rede para verificar o que houve."}));
    EXPECT_TRUE(cliente->encerrado());
    EXPECT_TRUE(endRequestPending());
    // A failed save must leave the old content whole, neither emptied nor partly replaced.
    EXPECT_EQ(conteudo(), antes);
}

TEST_F(GravarConfiguracoesTest, TheSaveButtonSavesThenShowsWhatTheFileHolds) {
    // The only clock time is stored as Horario1, so the save has to renumber it to Horario0.
    criarJanela({"[Acesso]", "Tipo=0", "Plano=5", "Login=ABC", "Senha=segredo", "UF=SP",
                 "UrlImagem=" + urlLogo(), "[Aviso]", "Modo=Alerta", "Duracao=10", "[Horario]",
                 "Intervalo=Personalizado", "Horario1=08:00", "[Personalizar]", "Cor=Verde"});
    controle<QComboBox>(&notificacoes(), "cbxAvisoVisivelDurante")->setCurrentIndex(0);
    controle<QRadioButton>(&personalizar(), "rdbDireita")->setChecked(true);

    // Unlike a direct gravarConfiguracoes(), the button also loads the file again. That part goes
    // on after the click returns, so the client is awaited before anything is checked.
    controle<FlatImageButton>(janela, "btnSalvar")->click();
    aguardarCliente(*cliente);

    EXPECT_EQ(ler("Aviso", "Duracao"), "05");
    EXPECT_EQ(ler("Personalizar", "Efeito"), "Direita");
    EXPECT_EQ(linhasDeHorario(), std::vector<std::string>{"Horario0=08:00"});
    EXPECT_EQ(controle<QComboBox>(&notificacoes(), "cbxAvisoVisivelDurante")->currentText(), "05");
    EXPECT_TRUE(controle<QRadioButton>(&personalizar(), "rdbDireita")->isChecked());
    // One request comes from creating the window and one from the load after the save, which is
    // also why the logo box appears twice.
    EXPECT_EQ(pedidosDeLogo(), 2);
    EXPECT_EQ(caixas.seen(), (QStringList{kCaixaLogo, kCaixaLogo}));
}

} // namespace
