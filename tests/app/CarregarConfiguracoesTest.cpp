/*
 * Checks what a start and a later reload do with the settings file: which control each key fills,
 * which timers run, which boxes appear and when the start ends early. A test hands criarJanela()
 * the file's lines, or none for a start without a file, and then reads the controls. For a reload,
 * guardar() stores new lines and cliente->carregarConfiguracoes() takes them in. Parameterised
 * suites cover the account type, the timers at start-up and files that cannot be loaded.
 */
#include "account/ui/PaginaAcesso.h"
#include "appearance/ui/PaginaNotificacoes.h"
#include "appearance/ui/PaginaPersonalizar.h"
#include "platform/ExecucaoProtegida.h"
#include "platform/widgets/FlatImageButton.h"
#include "schedule/ui/PaginaHorarios.h"
#include "settings/SenhaArmazenada.h"
#include "support/Controles.h"
#include "support/EndRequest.h"
#include "support/PastasDeTeste.h"
#include "support/ui/JanelaComArquivo.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QRadioButton>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QTimer>
#include <functional>
#include <sys/stat.h>

namespace {

class CarregarConfiguracoesTest : public JanelaComArquivo {
protected:
    QStringList listaDeHorarios() { return horarios().valores().horarios; }
    // Returns each named button that is checked, not the first one found, so comparing with a
    // one-element list also proves that no other button of the group is marked.
    QList<QRadioButton*> escolhidos(std::initializer_list<const char*> nomes) {
        QList<QRadioButton*> marcados;
        for (const char* nome : nomes)
            if (auto* botao = controle<QRadioButton>(&personalizar(), nome); botao->isChecked())
                marcados << botao;
        return marcados;
    }
    QList<QRadioButton*> coresEscolhidas() {
        return escolhidos(
            {"rdbAzul", "rdbVermelho", "rdbAmarelo", "rdbVerde", "rdbPreto", "rdbLilas"});
    }
    QList<QRadioButton*> efeitosEscolhidos() {
        return escolhidos(
            {"rdbDesbotamento", "rdbCentro", "rdbEsquerda", "rdbDireita", "rdbCima", "rdbBaixo"});
    }
};

TEST_F(CarregarConfiguracoesTest, FillsEveryPageFromTheFile) {
    // The login is in small letters and the password is sealed with the key in the test's own
    // folder, so the checks below see the page's capitals and the opened text, not a plain copy of
    // the file.
    criarJanela({"[QuarixAlerta]",
                 "Versao=2.00",
                 "[Acesso]",
                 "Tipo=1",
                 "Plano=7",
                 "Login=oab12ab",
                 "Senha=" + senhaParaArquivo("Segredo9", pastaDaChave()),
                 "UF=SP",
                 "UrlImagem=" + urlLogo(),
                 "[Aviso]",
                 "Modo=Alerta",
                 "Duracao=15",
                 "SemPub=1",
                 "[Horario]",
                 "Intervalo=02 Horas",
                 "Horario0=08:00",
                 "Horario1=12:30",
                 "[Personalizar]",
                 "Cor=Verde",
                 "Efeito=Cima"});

    // Tipo=1 picks the group access, and Plano=7 leaves the group and contract buttons in view.
    EXPECT_TRUE(controle<QRadioButton>(&acesso(), "rdbEmGrupo")->isChecked());
    EXPECT_FALSE(controle<QRadioButton>(&acesso(), "rdbEmGrupo")->isHidden());
    EXPECT_FALSE(controle<QRadioButton>(&acesso(), "rdbContrato")->isHidden());
    EXPECT_EQ(controle<QLineEdit>(&acesso(), "edtUsuario")->text(), "OAB12AB");
    EXPECT_EQ(controle<QLineEdit>(&acesso(), "edtSenha")->text(), "Segredo9");
    EXPECT_EQ(controle<QComboBox>(&acesso(), "cbxUF")->currentText(), "SP");
    EXPECT_TRUE(controle<QRadioButton>(&notificacoes(), "rdbAvisoCantoInferior")->isChecked());
    EXPECT_FALSE(controle<QRadioButton>(&notificacoes(), "rdbAbrirPubNavegador")->isChecked());
    // Modo=Alerta selects the corner notice, and the duration list is enabled along with it; under
    // the browser choice it is disabled.
    EXPECT_TRUE(controle<QComboBox>(&notificacoes(), "cbxAvisoVisivelDurante")->isEnabled());
    EXPECT_EQ(controle<QComboBox>(&notificacoes(), "cbxAvisoVisivelDurante")->currentText(), "15");
    EXPECT_TRUE(controle<QCheckBox>(&notificacoes(), "chkAvisoSemPublicacao")->isChecked());
    EXPECT_EQ(controle<QComboBox>(&horarios(), "cbxIntervalo")->currentText(), "02 Horas");
    EXPECT_EQ(listaDeHorarios(), (QStringList{"08:00", "12:30"}));
    EXPECT_EQ(controle<QLabel>(&horarios(), "lblContagem")->text(), "2");
    EXPECT_EQ(controle<QLabel>(janela, "lblVersao")->text(), "Versão 2.00");
    EXPECT_EQ(coresEscolhidas(),
              QList<QRadioButton*>{controle<QRadioButton>(&personalizar(), "rdbVerde")});
    EXPECT_EQ(efeitosEscolhidos(),
              QList<QRadioButton*>{controle<QRadioButton>(&personalizar(), "rdbCima")});
    // The load asks for the logo once. The one box is the logo's, so the settings themselves
    // raised none.
    EXPECT_EQ(pedidosDeLogo(), 1);
    EXPECT_EQ(caixas.seen(), QStringList{kCaixaLogo});
}

TEST_F(CarregarConfiguracoesTest, AFileWithOnlyThePlanLeavesEveryChoiceOpen) {
    criarJanela({"[Acesso]", "Plano=1"});

    // Without Tipo the contract is chosen, and Plano=1 hides that button together with the
    // group's; the choice holds although its button cannot be seen.
    EXPECT_TRUE(controle<QRadioButton>(&acesso(), "rdbContrato")->isChecked());
    EXPECT_TRUE(controle<QRadioButton>(&acesso(), "rdbContrato")->isHidden());
    EXPECT_TRUE(controle<QRadioButton>(&acesso(), "rdbEmGrupo")->isHidden());
    EXPECT_EQ(controle<QLineEdit>(&acesso(), "edtUsuario")->text(), "");
    EXPECT_EQ(controle<QLineEdit>(&acesso(), "edtSenha")->text(), "");
    // A missing key selects nothing: the list has no current item instead of falling back to its
    // first one.
    EXPECT_EQ(controle<QComboBox>(&acesso(), "cbxUF")->currentIndex(), -1);
    EXPECT_TRUE(controle<QRadioButton>(&notificacoes(), "rdbAbrirPubNavegador")->isChecked());
    EXPECT_FALSE(controle<QRadioButton>(&notificacoes(), "rdbAvisoCantoInferior")->isChecked());
    EXPECT_FALSE(controle<QComboBox>(&notificacoes(), "cbxAvisoVisivelDurante")->isEnabled());
    EXPECT_EQ(controle<QComboBox>(&notificacoes(), "cbxAvisoVisivelDurante")->currentIndex(), -1);
    EXPECT_FALSE(controle<QCheckBox>(&notificacoes(), "chkAvisoSemPublicacao")->isChecked());
    EXPECT_EQ(controle<QComboBox>(&horarios(), "cbxIntervalo")->currentIndex(), -1);
    EXPECT_TRUE(listaDeHorarios().isEmpty());
    EXPECT_EQ(controle<QLabel>(&horarios(), "lblContagem")->text(), "0");
    // The file has no Versao, so nothing follows the word; the 0.0.0 shown without a file is gone
    // as well.
    EXPECT_EQ(controle<QLabel>(janela, "lblVersao")->text(), "Versão ");
    EXPECT_TRUE(coresEscolhidas().isEmpty());
    EXPECT_TRUE(efeitosEscolhidos().isEmpty());
    // A file without UrlImagem still ends in the logo's box.
    EXPECT_EQ(caixas.seen(), QStringList{kCaixaLogo});
}

// The user is told, the page shows an empty password to be typed again, and a save with it left
// empty is refused: the sealed value stays.
TEST_F(CarregarConfiguracoesTest, APasswordTheKeyringCannotOpenIsShownEmptyAndKept) {
    // The v2: prefix marks a password sealed with the keyring's key; the letters after it were
    // never sealed, so opening them has to fail.
    const std::string selada = "v2:" + std::string(60, 'A');
    criarJanela({"[Acesso]", "Tipo=1", "Plano=7", "Login=ABC", "Senha=" + selada, "UF=SP",
                 "UrlImagem=" + urlLogo()});

    EXPECT_EQ(controle<QLineEdit>(&acesso(), "edtSenha")->text(), "");
    // The count is asserted before indexing: the logo's box and the keyring's message are
    // expected, the latter at index 1.
    ASSERT_EQ(caixas.seen().size(), 2);
    EXPECT_TRUE(caixas.seen()[1].startsWith("Chaveiro bloqueado|O chaveiro da área de trabalho"));

    controle<FlatImageButton>(janela, "btnSalvar")->click();

    // Had the empty field reached the file, a password that an unlocked keyring could still open
    // would be lost.
    EXPECT_EQ(ler("Acesso", "Senha"), selada);
    // The title is matched letter for letter as the client shows it, and the bar ties the match to
    // the end of the title.
    EXPECT_EQ(caixas.seen().filter("Informações imcomplentas os inexistentes!|").size(), 1);
}

// One account as the file gives it and what the page makes of it. tipo and plano are the raw texts
// of the keys, and grupoOculto goes for both the group and the contract button.
struct CasoConta {
    std::string tipo;
    std::string plano;
    const char* escolhido;
    bool grupoOculto;
};
// GoogleTest finds this through argument-dependent lookup, so it has to stay in the namespace of
// CasoConta; without it a failure would print the struct's raw bytes.
void PrintTo(const CasoConta& caso, std::ostream* saida) {
    *saida << "Tipo=" << caso.tipo << " Plano=" << caso.plano;
}

class TipoEPlanoTest : public CarregarConfiguracoesTest,
                       public ::testing::WithParamInterface<CasoConta> {};

TEST_P(TipoEPlanoTest, SelectTheAccessTypeAndShowOrHideGroupAndContract) {
    criarJanela({"[Acesso]", "Tipo=" + GetParam().tipo, "Plano=" + GetParam().plano});

    EXPECT_TRUE(controle<QRadioButton>(&acesso(), GetParam().escolhido)->isChecked());
    EXPECT_EQ(controle<QRadioButton>(&acesso(), "rdbEmGrupo")->isHidden(), GetParam().grupoOculto);
    EXPECT_EQ(controle<QRadioButton>(&acesso(), "rdbContrato")->isHidden(), GetParam().grupoOculto);
}

// Tipo 0 and 1 pick the individual and the group access, while 2 and the empty text give the
// contract. The last case shows that texts are compared and not numbers: 01 is neither type 1 nor
// plan 1, so the contract is chosen and both buttons stay in view.
INSTANTIATE_TEST_SUITE_P(Contas, TipoEPlanoTest,
                         ::testing::Values(CasoConta{"0", "1", "rdbIndividual", true},
                                           CasoConta{"1", "3", "rdbEmGrupo", false},
                                           CasoConta{"2", "1", "rdbContrato", true},
                                           CasoConta{"", "2", "rdbContrato", false},
                                           CasoConta{"01", "01", "rdbContrato", false}));

TEST_F(CarregarConfiguracoesTest, ListsIgnoreLetterCaseEverythingElseIsExact) {
    // Section and key names are found whatever their case, as [horario] and uf show, and the same
    // goes for the items of the lists.
    criarJanela({"[Acesso]", "Plano=5", "uf=sp", "[Aviso]", "Modo=alerta", "Duracao=5",
                 "SemPub=true", "[horario]", "Intervalo=personalizado", "[Personalizar]",
                 "Cor=preto", "Efeito=BAIXO"});

    EXPECT_EQ(controle<QComboBox>(&acesso(), "cbxUF")->currentText(), "SP");
    // The text alerta is not Alerta, so the browser choice applies, as it does when Modo is
    // missing.
    EXPECT_TRUE(controle<QRadioButton>(&notificacoes(), "rdbAbrirPubNavegador")->isChecked());
    // The list has a 15, but the 5 in the file must not match a part of it.
    EXPECT_EQ(controle<QComboBox>(&notificacoes(), "cbxAvisoVisivelDurante")->currentIndex(), -1);
    // The box is ticked by the text 1; true leaves it empty.
    EXPECT_FALSE(controle<QCheckBox>(&notificacoes(), "chkAvisoSemPublicacao")->isChecked());
    EXPECT_EQ(controle<QComboBox>(&horarios(), "cbxIntervalo")->currentText(), "Personalizado");
    EXPECT_TRUE(coresEscolhidas().isEmpty());
    EXPECT_TRUE(efeitosEscolhidos().isEmpty());
}

TEST_F(CarregarConfiguracoesTest, EmptyAndMissingClockTimesCloseUp) {
    // Slot 5 is empty and slots 1, 3, 4 and 6 to 10 are missing; the filled ones move together in
    // slot order. Horario12 lies past the last slot read, 11, so 23:59 is left out and three times
    // remain.
    criarJanela({"[Horario]", "Horario0=08:00", "Horario2=12:00", "Horario5=", "Horario11=23:45",
                 "Horario12=23:59"});

    EXPECT_EQ(listaDeHorarios(), (QStringList{"08:00", "12:00", "23:45"}));
    EXPECT_EQ(controle<QLabel>(&horarios(), "lblContagem")->text(), "3");
}

TEST_F(CarregarConfiguracoesTest, AReloadTakesBackEditsAndDownloadsTheLogoAgain) {
    criarJanela({"[Acesso]", "Plano=5", "UrlImagem=" + urlLogo(), "[Aviso]", "Modo=Navegador",
                 "Duracao=10", "[Horario]", "Horario0=08:00", "[Personalizar]", "Cor=Verde",
                 "Efeito=Cima"});
    // The edits differ from what the file holds, so a control the reload failed to reset would
    // show. This click also enables the duration list.
    controle<QRadioButton>(&notificacoes(), "rdbAvisoCantoInferior")->click();
    controle<QComboBox>(&notificacoes(), "cbxAvisoVisivelDurante")->setCurrentIndex(2);
    controle<QListWidget>(&horarios(), "lbxHorarios")->addItem("09:00");
    controle<QRadioButton>(&personalizar(), "rdbAzul")->setChecked(true);
    // Against the first file just the colour and the effect change, to names that match no button;
    // preto fails on its small first letter.
    guardar({"[Acesso]", "Plano=5", "UrlImagem=" + urlLogo(), "[Aviso]", "Modo=Navegador",
             "Duracao=10", "[Horario]", "Horario0=08:00", "[Personalizar]", "Cor=preto",
             "Efeito=Nenhum"});

    cliente->carregarConfiguracoes();
    // The load starts the logo's download; the second request and box are there to be counted once
    // the client has settled.
    aguardarCliente(*cliente);

    EXPECT_TRUE(controle<QRadioButton>(&notificacoes(), "rdbAbrirPubNavegador")->isChecked());
    // The duration list is disabled again and yet shows the file's 10: the value is loaded
    // whatever the mode.
    EXPECT_FALSE(controle<QComboBox>(&notificacoes(), "cbxAvisoVisivelDurante")->isEnabled());
    EXPECT_EQ(controle<QComboBox>(&notificacoes(), "cbxAvisoVisivelDurante")->currentText(), "10");
    EXPECT_EQ(listaDeHorarios(), QStringList{"08:00"});
    // Names the tables do not hold leave the user's choice as it is.
    EXPECT_EQ(coresEscolhidas(),
              QList<QRadioButton*>{controle<QRadioButton>(&personalizar(), "rdbAzul")});
    // Cima comes from the first load and was not touched since, while Azul is the edit made before
    // the reload.
    EXPECT_EQ(efeitosEscolhidos(),
              QList<QRadioButton*>{controle<QRadioButton>(&personalizar(), "rdbCima")});
    EXPECT_EQ(pedidosDeLogo(), 2);
    EXPECT_EQ(caixas.seen(), (QStringList{kCaixaLogo, kCaixaLogo}));
}

TEST_F(CarregarConfiguracoesTest, ALoadDoesNotRearmTheTimers) {
    criarJanela({"[Acesso]", "Plano=5", "[Horario]", "Intervalo=30 Minutos"});
    // Start-up armed the timer with 30 * 60 * 1000 = 1800000 ms. It is then stopped by hand, so
    // that a load arming it again would be noticed.
    ASSERT_TRUE(controle<QTimer>(cliente.get(), "Intervalo")->isActive());
    ASSERT_EQ(controle<QTimer>(cliente.get(), "Intervalo")->interval(), 30 * 60 * 1000);
    controle<QTimer>(cliente.get(), "Intervalo")->stop();
    // The spy is attached after the page was filled by the start, so it counts what the reload
    // alone emits.
    QSignalSpy mudancaDeIntervalo(&horarios(), &PaginaHorarios::intervaloAlterado);
    guardar({"[Acesso]", "Plano=5", "[Horario]", "Intervalo=Personalizado", "Horario0=08:00"});

    cliente->carregarConfiguracoes();

    // The list shows the new choice while both timers stay off and no signal is emitted: filling
    // the page must not pass for a change made by the user.
    EXPECT_EQ(controle<QComboBox>(&horarios(), "cbxIntervalo")->currentText(), "Personalizado");
    EXPECT_FALSE(controle<QTimer>(cliente.get(), "Intervalo")->isActive());
    EXPECT_FALSE(controle<QTimer>(cliente.get(), "Horarios")->isActive());
    EXPECT_EQ(mudancaDeIntervalo.count(), 0);
}

// One Intervalo text, the list item it selects (-1 for none) and the timer that has to run: the
// interval timer for a fixed period, the clock-time timer for the custom choice, or neither.
struct CasoPartida {
    std::string intervalo;
    int indice;
    int periodoMs; // 0: the interval timer stays off
    bool horarios;
};

class PartidaTest : public JanelaComArquivo, public ::testing::WithParamInterface<CasoPartida> {};

// Start-up arms the timers from the file while the pages wait unbuilt (no page, no text field
// that would set up the fonts); showing the window builds them with what the file held.
TEST_P(PartidaTest, ArmsTheTimersBeforeThePagesExistAndFillsThemWhenShown) {
    const CasoPartida& caso = GetParam();
    criarJanela({"[Acesso]", "Plano=5", "Login=abc", "[Horario]", "Intervalo=" + caso.intervalo,
                 "Horario0=08:00"});

    // findChild() searches the whole tree below the window, so a null pointer here and an empty
    // list next mean that those controls have not been built.
    EXPECT_EQ(janela->findChild<QWidget*>("frameHorarios1"), nullptr);
    EXPECT_TRUE(janela->findChildren<QLineEdit*>().isEmpty());
    // A stopped timer is counted as 0 by asking isActive() first, because a QTimer keeps its
    // interval when it is not running.
    EXPECT_EQ(controle<QTimer>(cliente.get(), "Intervalo")->isActive()
                  ? controle<QTimer>(cliente.get(), "Intervalo")->interval()
                  : 0,
              caso.periodoMs);
    EXPECT_EQ(controle<QTimer>(cliente.get(), "Horarios")->isActive(), caso.horarios);

    janela->show();
    EXPECT_EQ(controle<QStackedWidget>(janela, "Notebook1")->currentWidget(),
              controle(janela, "frameAcesso1"));
    EXPECT_EQ(controle<QComboBox>(janela, "cbxIntervalo")->currentIndex(), caso.indice);
    // The clock time is listed for each Intervalo, also where the clock-time timer is off.
    EXPECT_EQ(controle<QListWidget>(janela, "lbxHorarios")->count(), 1);
    EXPECT_EQ(controle<QLineEdit>(janela, "edtUsuario")->text(), "ABC");
}

// 02 Horas is item 2 and gives 2 * 60 * 60 * 1000 = 7200000 ms. personalizado, found in spite of
// its small letter, is item 5 and runs the clock-time timer instead. Semanal is not in the list
// and ends like the empty text, with no item and no timer.
INSTANTIATE_TEST_SUITE_P(Intervalos, PartidaTest,
                         ::testing::Values(CasoPartida{"02 Horas", 2, 2 * 60 * 60 * 1000, false},
                                           CasoPartida{"personalizado", 5, 0, true},
                                           CasoPartida{"Semanal", -1, 0, false},
                                           CasoPartida{"", -1, 0, false}));

TEST_F(CarregarConfiguracoesTest, WithoutAFileNothingChangesAndNothingIsShown) {
    criarJanela();
    // Start-up stops at the load: no timers, no update check, no logo.
    EXPECT_FALSE(controle<QTimer>(cliente.get(), "Intervalo")->isActive());
    EXPECT_FALSE(controle<QTimer>(cliente.get(), "Horarios")->isActive());
    EXPECT_TRUE(servidor.requests().empty());

    // An edit the file knows nothing of: the load returns false and has to leave it alone.
    controle<QCheckBox>(&notificacoes(), "chkAvisoSemPublicacao")->setChecked(true);
    EXPECT_FALSE(cliente->carregarConfiguracoes());

    EXPECT_TRUE(controle<QCheckBox>(&notificacoes(), "chkAvisoSemPublicacao")->isChecked());
    EXPECT_EQ(controle<QLabel>(janela, "lblVersao")->text(), "Versão 0.0.0");
    EXPECT_TRUE(caixas.seen().isEmpty());
    EXPECT_TRUE(servidor.requests().empty());
    // A missing file does not end the program, unlike a file that is there and cannot be loaded.
    EXPECT_FALSE(endRequestPending());
}

// criar is a function to be run later, because the parameters are built before the fixture of the
// test that uses them exists, and settingsFilePath() has to be asked inside that test.
struct ArquivoImpossivel {
    const char* nome;
    std::function<void()> criar;
};
void PrintTo(const ArquivoImpossivel& caso, std::ostream* saida) {
    *saida << caso.nome;
}

class ArquivoImpossivelTest : public JanelaComArquivo,
                              public ::testing::WithParamInterface<ArquivoImpossivel> {};

// A settings file is a few hundred bytes and a regular file: anything else ends the start with the
// load's message at once, and stays as it was.
TEST_P(ArquivoImpossivelTest, EndsTheStartWithTheLoadMessageAndStaysAsItWas) {
    GetParam().criar();
    // Type and size are noted before the start and compared after it. A pipe has no file size to
    // ask for, so it gets 0 and only its type is checked.
    const auto tipo = std::filesystem::status(settingsFilePath()).type();
    const auto tamanho = tipo == std::filesystem::file_type::regular
                             ? std::filesystem::file_size(settingsFilePath())
                             : 0;

    // Opening a pipe for reading normally waits for a writer, and here none comes, so a start that
    // did so would hang in this call.
    criarJanela();

    EXPECT_EQ(caixas.seen(),
              QStringList{"Não foi possível carregar suas configurações de usuário!|Talvez seja "
                          "por causa do firewall de sua máquina. Peça ao administrador da rede "
                          "para verificar o que houve."});
    EXPECT_TRUE(endRequestPending());
    // The oversized file begins with a valid Intervalo of 30 minutes; the idle timer shows that
    // this readable part was not used.
    EXPECT_FALSE(controle<QTimer>(cliente.get(), "Intervalo")->isActive());
    EXPECT_TRUE(servidor.requests().empty());
    EXPECT_EQ(std::filesystem::status(settingsFilePath()).type(), tipo);
    if (tipo == std::filesystem::file_type::regular) {
        EXPECT_EQ(std::filesystem::file_size(settingsFilePath()), tamanho);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Arquivos, ArquivoImpossivelTest,
    ::testing::Values(
        ArquivoImpossivel{"ConfiguracoesSeguidasDeLixo",
                          [] {
                              std::ofstream arquivo(settingsFilePath(), std::ios::binary);
                              arquivo << "[Acesso]\r\nPlano=5\r\n[Horario]\r\nIntervalo=30 "
                                         "Minutos\r\n";
                              // Each line is 16 bytes with its line end, and the loop runs once
                              // more than maxFileBytes / 16, so the filler alone exceeds the limit
                              // even if the division drops a remainder.
                              for (std::size_t i = 0; i <= IniFile::maxFileBytes / 16; ++i)
                                  arquivo << "lixo lixo lixo\r\n";
                          }},
        ArquivoImpossivel{"PipeComNome",
                          [] { ASSERT_EQ(::mkfifo(settingsFilePath().c_str(), 0600), 0); }}),
    [](const auto& info) { return std::string(info.param.nome); });

TEST_F(CarregarConfiguracoesTest, AFileDeletedBeforeTheCloseAnsweredNaoKeepsTheWindowAsItIs) {
    criarJanela({"[Acesso]", "Plano=5", "[Aviso]", "SemPub=0"});
    janela->show();
    controle<QCheckBox>(&notificacoes(), "chkAvisoSemPublicacao")->setChecked(true);
    // The file goes after the edit, so the close finds a changed window and no stored settings to
    // go back to.
    std::filesystem::remove(settingsFilePath());
    // The answer is queued before the click, because click() does not return until the modal
    // question has been answered.
    caixas.answer({"btnNao"});

    controle<FlatImageButton>(janela, "btnFechar")->click();

    // The first title is the logo's box from the start, as the file names no UrlImagem; the
    // deleted file adds no box of its own.
    EXPECT_EQ(caixas.titles(),
              (QStringList{"Problema na conexão", "Você alterou as configurações do programa."}));
    EXPECT_TRUE(controle<QCheckBox>(&notificacoes(), "chkAvisoSemPublicacao")->isChecked());
    // After the answer the window stays open with its edit, the file is not written again and no
    // end is requested.
    EXPECT_TRUE(janela->isVisible());
    EXPECT_FALSE(std::filesystem::exists(settingsFilePath()));
    EXPECT_FALSE(endRequestPending());
}

} // namespace
