/*
 * Drives the notification settings page as a user would and checks both its widgets and the
 * settings file. Each test gets a fresh, shown page; guardar puts the file contents in place,
 * clicar does the clicking, and VerificarAlteracoes compares the page with the [Aviso] section.
 * When they differ it asks a question that respostas answers by button name, and conteudo shows
 * what reached the file. The answer has to be registered before VerificarAlteracoes is called.
 */
#include "appearance/TframeNotificacoes.h"
#include "ArquivoConfiguracao.h"
#include "support/ModalAnswerer.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QRadioButton>
#include <QTest>

namespace {

class TframeNotificacoesTest : public ArquivoConfiguracao {
protected:
    void SetUp() override {
        ArquivoConfiguracao::SetUp();
        pagina.show();
    }

    // Clicks three pixels from the left edge instead of in the centre, the QTest default, because
    // a radio button without text takes clicks only around its indicator. The ASSERT_NE leaves
    // just this helper when the name is not found; the calling test goes on without the click.
    void clicar(const char* nome) {
        QWidget* controle = pagina.findChild<QWidget*>(nome);
        ASSERT_NE(controle, nullptr) << nome;
        QTest::mouseClick(controle, Qt::LeftButton, {}, QPoint(3, controle->height() / 2));
    }

    // The page as the settings load leaves it for a file with Duracao 10, SemPub 0, Modo Alerta.
    void carregarPadrao() {
        guardar("[Aviso]\r\nDuracao=10\r\nSemPub=0\r\nModo=Alerta\r\n");
        // The widgets are set by hand to agree with the file just written. The check box needs no
        // step: a new page starts with it unticked, which matches SemPub=0.
        pagina.rdbAvisoCantoInferior->setChecked(true);
        pagina.cbxAvisoVisivelDurante->setCurrentText("10");
    }

    TframeNotificacoes pagina;
    ModalAnswerer respostas;
};

TEST_F(TframeNotificacoesTest, StartsWithNothingChosen) {
    EXPECT_EQ(pagina.size(), QSize(725, 233));
    EXPECT_FALSE(pagina.rdbAvisoCantoInferior->isChecked());
    EXPECT_FALSE(pagina.rdbAbrirPubNavegador->isChecked());
    EXPECT_FALSE(pagina.chkAvisoSemPublicacao->isChecked());
    // Index -1 is Qt's "no selection", so the list has three entries and still an empty current
    // text. That empty text is what a save writes as Duracao when no time was picked.
    EXPECT_EQ(pagina.cbxAvisoVisivelDurante->currentIndex(), -1);
    EXPECT_EQ(pagina.cbxAvisoVisivelDurante->currentText(), "");
    ASSERT_EQ(pagina.cbxAvisoVisivelDurante->count(), 3);
    EXPECT_EQ(pagina.cbxAvisoVisivelDurante->itemText(0), "05");
    EXPECT_EQ(pagina.cbxAvisoVisivelDurante->itemText(2), "15");
    EXPECT_EQ(pagina.rdbAvisoCantoInferior->text(), "");
    EXPECT_NE(pagina.findChild<QWidget*>("imgFrameNotificacoes"), nullptr);
}

TEST_F(TframeNotificacoesTest, ShowsItsTextsAndHints) {
    struct Caso {
        const char* nome;
        const char* texto;
        const char* dica;
    };
    const Caso casos[] = {
        {"lblCabecalho",
         "Escolha de que forma deseja ver as notificações sobre novas publicações no site.", ""},
        {"lblAvisoCantoInferior", "Exibir avisos no canto inferior da tela (padrão)",
         "Veja seus avisos numa pequena caixa informativa"},
        {"lblManterTela1", "Manter na tela durante",
         "Tempo que você deseja manter o aviso na tela"},
        {"lblManterTela2", "segundos", "Tempo que você deseja manter o aviso na tela"},
        {"lblAbrirPubNavegador", "Abrir publicações diretamente no navegador",
         "Veja suas publicações diretamente no site"},
        {"lblAvisoSemPublicacao", "Notificar mesmo quando não houver nenhuma publicação",
         "Receba avisos mesmo que você não tenha tido novas publicações"},
    };
    for (const Caso& caso : casos) {
        const auto* rotulo = pagina.findChild<QLabel*>(caso.nome);
        ASSERT_NE(rotulo, nullptr) << caso.nome;
        EXPECT_EQ(rotulo->text(), QString::fromUtf8(caso.texto)) << caso.nome;
        EXPECT_EQ(rotulo->toolTip(), QString::fromUtf8(caso.dica)) << caso.nome;
    }
    EXPECT_EQ(pagina.rdbAvisoCantoInferior->toolTip(),
              "Veja seus avisos numa pequena caixa informativa");
    EXPECT_EQ(pagina.rdbAbrirPubNavegador->toolTip(),
              "Veja suas publicações diretamente no site da Quarix");
    EXPECT_EQ(pagina.cbxAvisoVisivelDurante->toolTip(),
              "Tempo que você deseja manter o aviso na tela");
    EXPECT_EQ(pagina.chkAvisoSemPublicacao->toolTip(),
              "Receba avisos mesmo que você não tenha tido novas publicações");
}

TEST_F(TframeNotificacoesTest, ModeLabelsChooseTheModeAndTheDisplayTimeFollows) {
    clicar("lblAbrirPubNavegador");
    EXPECT_TRUE(pagina.rdbAbrirPubNavegador->isChecked());
    EXPECT_FALSE(pagina.rdbAvisoCantoInferior->isChecked());
    EXPECT_FALSE(pagina.cbxAvisoVisivelDurante->isEnabled());
    EXPECT_EQ(pagina.ModoEscolhido(), "Navegador");

    // The way back matters as much: leaving browser mode has to enable the display time again, not
    // only move the mark.
    clicar("lblAvisoCantoInferior");
    EXPECT_TRUE(pagina.rdbAvisoCantoInferior->isChecked());
    EXPECT_FALSE(pagina.rdbAbrirPubNavegador->isChecked());
    EXPECT_TRUE(pagina.cbxAvisoVisivelDurante->isEnabled());
    EXPECT_EQ(pagina.ModoEscolhido(), "Alerta");
}

TEST_F(TframeNotificacoesTest, ClickingTheRadioButtonsThemselvesRunsTheirHandlers) {
    clicar("rdbAbrirPubNavegador");
    EXPECT_TRUE(pagina.rdbAbrirPubNavegador->isChecked());
    EXPECT_FALSE(pagina.cbxAvisoVisivelDurante->isEnabled());
    clicar("rdbAvisoCantoInferior");
    EXPECT_FALSE(pagina.rdbAbrirPubNavegador->isChecked());
    EXPECT_TRUE(pagina.cbxAvisoVisivelDurante->isEnabled());
}

// setChecked emits toggled but not clicked, so a handler tied to clicked alone would fail here.
// carregarPadrao also selects its mode this way.
TEST_F(TframeNotificacoesTest, SelectingAModeFromCodeRunsItsHandler) {
    pagina.rdbAbrirPubNavegador->setChecked(true);
    EXPECT_FALSE(pagina.cbxAvisoVisivelDurante->isEnabled());
    EXPECT_FALSE(pagina.rdbAvisoCantoInferior->isChecked());
    pagina.rdbAvisoCantoInferior->setChecked(true);
    EXPECT_TRUE(pagina.cbxAvisoVisivelDurante->isEnabled());
    EXPECT_FALSE(pagina.rdbAbrirPubNavegador->isChecked());
}

// Two clicks tell inverting from merely ticking: the first goes from off to on, the second back to
// off.
TEST_F(TframeNotificacoesTest, TheCheckBoxLabelInvertsTheTick) {
    clicar("lblAvisoSemPublicacao");
    EXPECT_TRUE(pagina.chkAvisoSemPublicacao->isChecked());
    clicar("lblAvisoSemPublicacao");
    EXPECT_FALSE(pagina.chkAvisoSemPublicacao->isChecked());
}

TEST_F(TframeNotificacoesTest, LeavingAnUnchangedPageAsksNothing) {
    carregarPadrao();
    // The three values match the file, so no question is due; comparing the whole contents also
    // catches a silent rewrite.
    const std::string antes = conteudo();
    pagina.VerificarAlteracoes();
    EXPECT_TRUE(respostas.seen().isEmpty());
    EXPECT_EQ(conteudo(), antes);
}

TEST_F(TframeNotificacoesTest, SimWritesTheThreeKeys) {
    carregarPadrao();
    pagina.cbxAvisoVisivelDurante->setCurrentText("15");
    respostas.answer({"btnSim"});
    pagina.VerificarAlteracoes();
    // An entry of seen() is the dialog's title and its text joined by a bar, so this one
    // comparison also proves that exactly one question came up.
    EXPECT_EQ(
        respostas.seen(),
        QStringList{"Deseja salvar suas configurações?|Você alterou dados nesta tela. Se sair "
                    "sem salvá-las, eles serão perdidos"});
    EXPECT_EQ(conteudo(), "[Aviso]\r\nDuracao=15\r\nSemPub=0\r\nModo=Alerta\r\n");
}

TEST_F(TframeNotificacoesTest, NaoKeepsTheFileAndThePage) {
    carregarPadrao();
    clicar("lblAbrirPubNavegador");
    clicar("lblAvisoSemPublicacao");
    // Taken after the clicks, so the comparison covers only what VerificarAlteracoes does when the
    // answer is no.
    const std::string antes = conteudo();
    respostas.answer({"btnNao"});
    pagina.VerificarAlteracoes();
    EXPECT_EQ(respostas.seen().size(), 1);
    EXPECT_EQ(conteudo(), antes);
    EXPECT_EQ(pagina.ModoEscolhido(), "Navegador");
    EXPECT_TRUE(pagina.chkAvisoSemPublicacao->isChecked());
}

// Without [Aviso] the page has nothing to match, so the question comes up. The save adds the
// section after [Acesso], which stays as it was, and the unticked box becomes SemPub=0.
TEST_F(TframeNotificacoesTest, AFileWithoutTheSectionAlwaysCountsAsChanged) {
    guardar("[Acesso]\r\nPlano=1\r\n");
    clicar("lblAbrirPubNavegador");
    respostas.answer({"btnSim"});
    pagina.VerificarAlteracoes();
    EXPECT_EQ(respostas.seen().size(), 1);
    // No display time chosen: it is written empty.
    EXPECT_EQ(conteudo(), "[Acesso]\r\nPlano=1\r\n[Aviso]\r\nDuracao=\r\nSemPub=0\r\n"
                          "Modo=Navegador\r\n");
}

} // namespace
