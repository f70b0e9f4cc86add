/*
 * Tests the notification settings page by driving its real controls and then reading back its
 * values or the settings file. A test starts from a shown page with nothing chosen, may write the
 * file and load the page, and clicks captions or buttons. Leaving the page is simulated by loading
 * the file afresh and handing it, with the page's values, to oferecerGravacao, which asks about
 * saving when the two differ. The answer to that question has to be queued before leaving. The
 * file is compared as whole text, so key order and line ends count too.
 */
#include "appearance/ui/PaginaNotificacoes.h"
#include "app/Apresentador.h"
#include "app/SaidaPagina.h"
#include "app/ui/CaixasDoPrograma.h"
#include "settings/ArquivoConfiguracoes.h"
#include "support/ArquivoConfiguracao.h"
#include "support/Controles.h"
#include "support/PastasDeTeste.h"
#include "support/ui/DefinidoPeloEscritorio.h"
#include "support/ui/ModalAnswerer.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QRadioButton>
#include <QTest>
#include <vector>

namespace {

using configuracoes::ModoAviso;
using std::chrono::seconds;

// GoogleTest builds a new fixture for each test, so the page's choices and the recorded questions
// do not carry over from one test to the next.
class PaginaNotificacoesTest : public ArquivoConfiguracao {
protected:
    void SetUp() override {
        ArquivoConfiguracao::SetUp();
        pagina.show();
    }

    // Clicks near the left edge at half height, where a radio button or check box has its
    // indicator and a caption its text. The ASSERT ends only this helper: after an unknown name
    // the test is marked as failed but carries on with its next line.
    void clicar(const char* nome) {
        QWidget* controle = pagina.findChild<QWidget*>(nome);
        ASSERT_NE(controle, nullptr) << nome;
        QTest::mouseClick(controle, Qt::LeftButton, {}, QPoint(3, controle->height() / 2));
    }

    // The page as the settings load leaves it for a file with Duracao 10, SemPub 0, Modo Alerta.
    void carregarPadrao() {
        // The file and the page are given the same values separately, because this load does not
        // read the file. If only one of the two is edited, leaving the page counts as a change.
        guardar("[Aviso]\r\nDuracao=10\r\nSemPub=0\r\nModo=Alerta\r\n");
        pagina.carregar({ModoAviso::Alerta, seconds(10), false});
    }
    // Left with the settings loaded from the file as it is now.
    void sairDaPagina() {
        // A new object for each call makes the comparison use what is on disk now, including what
        // an earlier call in the same test wrote.
        ArquivoConfiguracoes arquivo(settingsFilePath(), pastaDaChave());
        arquivo.carregar();
        oferecerGravacao(pagina.valores(), arquivo, Apresentador(caixas));
    }

    QRadioButton* rdbAvisoCantoInferior() {
        return controle<QRadioButton>(&pagina, "rdbAvisoCantoInferior");
    }
    QRadioButton* rdbAbrirPubNavegador() {
        return controle<QRadioButton>(&pagina, "rdbAbrirPubNavegador");
    }
    QRadioButton* rdbNotificacaoAreaTrabalho() {
        return controle<QRadioButton>(&pagina, "rdbNotificacaoAreaTrabalho");
    }
    // The selected mode buttons, in the page's order: alert, desktop notification, browser.
    std::vector<bool> modosSelecionados() {
        return {rdbAvisoCantoInferior()->isChecked(), rdbNotificacaoAreaTrabalho()->isChecked(),
                rdbAbrirPubNavegador()->isChecked()};
    }
    QComboBox* cbxAvisoVisivelDurante() {
        return controle<QComboBox>(&pagina, "cbxAvisoVisivelDurante");
    }
    QCheckBox* chkAvisoSemPublicacao() {
        return controle<QCheckBox>(&pagina, "chkAvisoSemPublicacao");
    }

    PaginaNotificacoes pagina;
    CaixasDoPrograma caixas;
    // Takes the object names of the buttons to press through answer(), and lists the boxes shown
    // so far in seen(), each as its title, a bar and its text.
    ModalAnswerer respostas;
};

TEST_F(PaginaNotificacoesTest, StartsWithNothingChosen) {
    EXPECT_EQ(pagina.size(), QSize(725, 233));
    EXPECT_FALSE(rdbAvisoCantoInferior()->isChecked());
    EXPECT_FALSE(rdbAbrirPubNavegador()->isChecked());
    EXPECT_FALSE(chkAvisoSemPublicacao()->isChecked());
    // Index -1 means that no item is selected, which differs from selecting the first one, "05".
    EXPECT_EQ(cbxAvisoVisivelDurante()->currentIndex(), -1);
    EXPECT_EQ(cbxAvisoVisivelDurante()->currentText(), "");
    // The middle item is not read here; the loading test covers it by expecting 10 seconds back
    // from the page.
    ASSERT_EQ(cbxAvisoVisivelDurante()->count(), 3);
    EXPECT_EQ(cbxAvisoVisivelDurante()->itemText(0), "05");
    EXPECT_EQ(cbxAvisoVisivelDurante()->itemText(2), "15");
    // The button itself has no text: its caption is the separate label lblAvisoCantoInferior,
    // which is why clicks on both are tested.
    EXPECT_EQ(rdbAvisoCantoInferior()->text(), "");
    EXPECT_NE(pagina.findChild<QWidget*>("imgFrameNotificacoes"), nullptr);
}

TEST_F(PaginaNotificacoesTest, ShowsItsTextsAndHints) {
    struct Caso {
        const char* nome;
        const char* texto;
        const char* dica;
    };
    // An empty dica means that the label must have no hint. The two lblManterTela labels share one
    // hint, which the combo box repeats.
    const Caso casos[] = {
        {"lblCabecalho",
         "Escolha de que forma deseja ver as notificações sobre novas publicações no site.", ""},
        {"lblAvisoCantoInferior", "Exibir avisos no canto inferior da tela (padrão)",
         "Veja seus avisos numa pequena caixa informativa"},
        {"lblManterTela1", "Manter na tela durante",
         "Tempo que você deseja manter o aviso na tela"},
        {"lblManterTela2", "segundos", "Tempo que você deseja manter o aviso na tela"},
        {"lblNotificacaoAreaTrabalho", "Mostrar na lista de notificações da área de trabalho",
         "Veja seus avisos na lista de notificações do seu computador"},
        {"lblAbrirPubNavegador", "Abrir publicações diretamente no navegador",
         "Veja suas publicações diretamente no site"},
        {"lblAvisoSemPublicacao", "Notificar mesmo quando não houver nenhuma publicação",
         "Receba avisos mesmo que você não tenha tido novas publicações"},
    };
    for (const Caso& caso : casos) {
        const auto* rotulo = pagina.findChild<QLabel*>(caso.nome);
        // Stops the test at a missing label, since the next lines dereference the pointer.
        ASSERT_NE(rotulo, nullptr) << caso.nome;
        EXPECT_EQ(rotulo->text(), QString::fromUtf8(caso.texto)) << caso.nome;
        EXPECT_EQ(rotulo->toolTip(), QString::fromUtf8(caso.dica)) << caso.nome;
    }
    EXPECT_EQ(rdbAvisoCantoInferior()->toolTip(),
              "Veja seus avisos numa pequena caixa informativa");
    // This button's hint is longer than the one on its caption, so the two are checked against
    // different texts.
    EXPECT_EQ(rdbAbrirPubNavegador()->toolTip(),
              "Veja suas publicações diretamente no site da Quarix");
    EXPECT_EQ(rdbNotificacaoAreaTrabalho()->toolTip(),
              "Veja seus avisos na lista de notificações do seu computador");
    EXPECT_EQ(rdbNotificacaoAreaTrabalho()->text(), "");
    EXPECT_EQ(cbxAvisoVisivelDurante()->toolTip(), "Tempo que você deseja manter o aviso na tela");
    EXPECT_EQ(chkAvisoSemPublicacao()->toolTip(),
              "Receba avisos mesmo que você não tenha tido novas publicações");
}

// A click on a caption must do three things at once: select its button, clear the other mode and
// switch the display time on or off. Going to the browser first and then back to the alert shows
// that the display time is enabled again, not just disabled once.
TEST_F(PaginaNotificacoesTest, ModeLabelsChooseTheModeAndTheDisplayTimeFollows) {
    clicar("lblAbrirPubNavegador");
    EXPECT_TRUE(rdbAbrirPubNavegador()->isChecked());
    EXPECT_FALSE(rdbAvisoCantoInferior()->isChecked());
    EXPECT_FALSE(cbxAvisoVisivelDurante()->isEnabled());
    EXPECT_EQ(pagina.valores().modo, ModoAviso::Navegador);

    clicar("lblAvisoCantoInferior");
    EXPECT_TRUE(rdbAvisoCantoInferior()->isChecked());
    EXPECT_FALSE(rdbAbrirPubNavegador()->isChecked());
    EXPECT_TRUE(cbxAvisoVisivelDurante()->isEnabled());
    EXPECT_EQ(pagina.valores().modo, ModoAviso::Alerta);
}

TEST_F(PaginaNotificacoesTest, ClickingTheRadioButtonsThemselvesRunsTheirHandlers) {
    clicar("rdbAbrirPubNavegador");
    EXPECT_TRUE(rdbAbrirPubNavegador()->isChecked());
    EXPECT_FALSE(cbxAvisoVisivelDurante()->isEnabled());
    clicar("rdbAvisoCantoInferior");
    EXPECT_FALSE(rdbAbrirPubNavegador()->isChecked());
    EXPECT_TRUE(cbxAvisoVisivelDurante()->isEnabled());
}

// The desktop's notification is the third choice of the same group: a click on its caption or its
// button selects it alone and disables the display time, which only the alert uses. Each step
// starts from the one before.
TEST_F(PaginaNotificacoesTest, TheDesktopsNotificationIsOneOfTheThreeModes) {
    // The order of the rows matters, because the page is not reset between them. The desktop mode
    // is entered from nothing selected in the first row, from the alert in the third and from the
    // browser in the fifth.
    const struct {
        const char* clicado;
        std::vector<bool> selecionados;
        ModoAviso modo;
        bool duracaoHabilitada;
    } passos[] = {
        {"lblNotificacaoAreaTrabalho", {false, true, false}, ModoAviso::Notificacao, false},
        {"lblAvisoCantoInferior", {true, false, false}, ModoAviso::Alerta, true},
        {"rdbNotificacaoAreaTrabalho", {false, true, false}, ModoAviso::Notificacao, false},
        {"lblAbrirPubNavegador", {false, false, true}, ModoAviso::Navegador, false},
        {"lblNotificacaoAreaTrabalho", {false, true, false}, ModoAviso::Notificacao, false},
        {"rdbAbrirPubNavegador", {false, false, true}, ModoAviso::Navegador, false},
    };
    for (const auto& passo : passos) {
        clicar(passo.clicado);
        // Comparing all three buttons also catches a former mode that stays selected next to the
        // new one.
        EXPECT_EQ(modosSelecionados(), passo.selecionados) << passo.clicado;
        EXPECT_EQ(pagina.valores().modo, passo.modo) << passo.clicado;
        EXPECT_EQ(cbxAvisoVisivelDurante()->isEnabled(), passo.duracaoHabilitada) << passo.clicado;
    }
}

TEST_F(PaginaNotificacoesTest, SelectingAModeFromCodeRunsItsHandler) {
    // Nothing is clicked here, so the display time must follow the button's change of state and
    // not only mouse input.
    rdbAbrirPubNavegador()->setChecked(true);
    EXPECT_FALSE(cbxAvisoVisivelDurante()->isEnabled());
    EXPECT_FALSE(rdbAvisoCantoInferior()->isChecked());
    rdbAvisoCantoInferior()->setChecked(true);
    EXPECT_TRUE(cbxAvisoVisivelDurante()->isEnabled());
    EXPECT_FALSE(rdbAbrirPubNavegador()->isChecked());
}

// Modo exactly "Alerta" is the alert and anything else the browser; the display time is found by
// its text regardless of letter case; SemPub exactly "1" ticks the box.
TEST_F(PaginaNotificacoesTest, LoadingAppliesTheStoredTextsAsThePageReadsThem) {
    // The field pagina holds the values expected back from the page after the load. Duracao=5
    // gives no display time because the list's item is "05" and the texts must match, whereas
    // Duracao=05 gives 5 seconds.
    const struct {
        const char* arquivo;
        configuracoes::Notificacoes pagina;
        bool duracaoHabilitada;
    } casos[] = {
        {"Modo=Alerta\r\nDuracao=15\r\nSemPub=1", {ModoAviso::Alerta, seconds(15), true}, true},
        {"Modo=alerta\r\nDuracao=10\r\nSemPub=0",
         {ModoAviso::Navegador, seconds(10), false},
         false},
        {"Modo=Alerta\r\nDuracao=5\r\nSemPub=sim", {ModoAviso::Alerta, std::nullopt, false}, true},
        {"Modo=\r\nDuracao=05\r\nSemPub=1", {ModoAviso::Navegador, seconds(5), true}, false},
        {"Modo=Notificacao\r\nDuracao=15\r\nSemPub=0",
         {ModoAviso::Notificacao, seconds(15), false},
         false},
        {"Modo=notificacao\r\nDuracao=15\r\nSemPub=0",
         {ModoAviso::Navegador, seconds(15), false},
         false},
    };
    // One page serves all the rows, so each load has to replace what the former left: the third
    // row expects no display time although the second had selected 10 seconds.
    for (const auto& caso : casos) {
        guardar(std::string("[Aviso]\r\n") + caso.arquivo + "\r\n");
        ArquivoConfiguracoes arquivo(settingsFilePath(), pastaDaChave());
        pagina.carregar(arquivo.carregar().value().notificacoes);
        EXPECT_EQ(pagina.valores(), caso.pagina) << caso.arquivo;
        EXPECT_EQ(cbxAvisoVisivelDurante()->isEnabled(), caso.duracaoHabilitada) << caso.arquivo;
    }
}

// The page is not loaded first, so the box starts unticked; the second click shows that the
// caption toggles the tick and does not merely set it.
TEST_F(PaginaNotificacoesTest, TheCheckBoxLabelInvertsTheTick) {
    clicar("lblAvisoSemPublicacao");
    EXPECT_TRUE(chkAvisoSemPublicacao()->isChecked());
    clicar("lblAvisoSemPublicacao");
    EXPECT_FALSE(chkAvisoSemPublicacao()->isChecked());
}

// No answer is queued, because no question may appear. The file is compared as well, so that a
// silent rewrite would show.
TEST_F(PaginaNotificacoesTest, LeavingAnUnchangedPageAsksNothing) {
    carregarPadrao();
    const std::string antes = conteudo();
    sairDaPagina();
    EXPECT_TRUE(respostas.seen().isEmpty());
    EXPECT_EQ(conteudo(), antes);
}

TEST_F(PaginaNotificacoesTest, SimWritesTheThreeKeys) {
    carregarPadrao();
    cbxAvisoVisivelDurante()->setCurrentText("15");
    // The answer has to be queued first: the question opens and is answered inside sairDaPagina,
    // before that call returns.
    respostas.answer({"btnSim"});
    sairDaPagina();
    EXPECT_EQ(
        respostas.seen(),
        QStringList{"Deseja salvar suas configurações?|Você alterou dados nesta tela. Se sair "
                    "sem salvá-las, eles serão perdidos"});
    // Only the Duracao value differs from the text that carregarPadrao wrote; the keys keep their
    // places.
    EXPECT_EQ(conteudo(), "[Aviso]\r\nDuracao=15\r\nSemPub=0\r\nModo=Alerta\r\n");
}

TEST_F(PaginaNotificacoesTest, TheDesktopsNotificationIsAChangeWrittenAsNotificacao) {
    carregarPadrao();
    clicar("lblNotificacaoAreaTrabalho");
    respostas.answer({"btnSim"});
    sairDaPagina();
    EXPECT_EQ(respostas.seen().size(), 1);
    EXPECT_EQ(conteudo(), "[Aviso]\r\nDuracao=10\r\nSemPub=0\r\nModo=Notificacao\r\n");
    // Left again unchanged: the stored mode is the page's.
    sairDaPagina();
    // The list of questions is cumulative, so a size still at 1 means that the second leaving
    // asked nothing.
    EXPECT_EQ(respostas.seen().size(), 1);
}

// Two settings are changed so that refusing can be checked on both sides: the file keeps its old
// text, and the page keeps the user's unsaved choices instead of going back to the stored ones.
TEST_F(PaginaNotificacoesTest, NaoKeepsTheFileAndThePage) {
    carregarPadrao();
    clicar("lblAbrirPubNavegador");
    clicar("lblAvisoSemPublicacao");
    const std::string antes = conteudo();
    respostas.answer({"btnNao"});
    sairDaPagina();
    EXPECT_EQ(respostas.seen().size(), 1);
    EXPECT_EQ(conteudo(), antes);
    EXPECT_EQ(pagina.valores().modo, ModoAviso::Navegador);
    EXPECT_TRUE(chkAvisoSemPublicacao()->isChecked());
}

// The page is never loaded here, so its display time is still unselected when it is saved. The new
// section goes after the existing one, whose text must stay as it was.
TEST_F(PaginaNotificacoesTest, AFileWithoutTheSectionAlwaysCountsAsChanged) {
    guardar("[Acesso]\r\nPlano=1\r\n");
    clicar("lblAbrirPubNavegador");
    respostas.answer({"btnSim"});
    sairDaPagina();
    EXPECT_EQ(respostas.seen().size(), 1);
    // No display time chosen: it is written empty.
    EXPECT_EQ(conteudo(), "[Acesso]\r\nPlano=1\r\n[Aviso]\r\nDuracao=\r\nSemPub=0\r\n"
                          "Modo=Navegador\r\n");
}

// The office's locked settings show its value, disabled, and say who set it: neither a click on a
// control or its caption nor a change of mode moves them. The others stay the user's.
TEST_F(PaginaNotificacoesTest, LockedSettingsShowTheOfficesValueDisabled) {
    // The lock is set before the load, which must still put the office's values into the disabled
    // controls. semPub is not named in the lock and so stays free, as the end of the test checks.
    pagina.bloquear({.modo = true, .duracao = true});
    pagina.carregar({ModoAviso::Alerta, seconds(15), false});

    for (const char* nome :
         {"rdbAvisoCantoInferior", "rdbNotificacaoAreaTrabalho", "rdbAbrirPubNavegador",
          "lblAvisoCantoInferior", "lblNotificacaoAreaTrabalho", "lblAbrirPubNavegador",
          "cbxAvisoVisivelDurante"})
        EXPECT_TRUE(definidoPeloEscritorio(controle(&pagina, nome)));
    EXPECT_TRUE(rdbAvisoCantoInferior()->isChecked());
    EXPECT_EQ(cbxAvisoVisivelDurante()->currentText(), "15");
    // Captions are clicked as well as buttons, because a caption selects its mode through its own
    // click and could otherwise get round the disabled button.
    for (const char* nome : {"lblAbrirPubNavegador", "rdbAbrirPubNavegador",
                             "lblNotificacaoAreaTrabalho", "rdbNotificacaoAreaTrabalho"})
        clicar(nome);
    EXPECT_EQ(pagina.valores(),
              (configuracoes::Notificacoes{ModoAviso::Alerta, seconds(15), false}));

    // A load of the browser and back leaves the display time locked.
    pagina.carregar({ModoAviso::Navegador, seconds(15), false});
    // Loading the alert enables the display time on an unlocked page, so this second load is the
    // one that could undo the lock.
    pagina.carregar({ModoAviso::Alerta, seconds(15), false});
    EXPECT_FALSE(cbxAvisoVisivelDurante()->isEnabled());

    EXPECT_TRUE(chkAvisoSemPublicacao()->isEnabled());
    // The unlocked box must keep its usual hint and not say that the office set it.
    EXPECT_EQ(chkAvisoSemPublicacao()->toolTip(),
              "Receba avisos mesmo que você não tenha tido novas publicações");
    clicar("lblAvisoSemPublicacao");
    EXPECT_TRUE(pagina.valores().semPub);
}

} // namespace
