/*
 * Checks the account page of the settings on its own, with no service and no file: values go in
 * through carregar() and come back through valores(). The page turns the three radio buttons into
 * the codes "0", "1" and "2", puts user name and state in capitals and falls back to fixed values
 * for input it does not know. Further tests cover the layout, tab order, hidden choices, focus and
 * the locked state. Most of them share a fixture that places the page in a visible window beside a
 * foreign field.
 */
#include "account/ui/PaginaAcesso.h"
#include "support/Controles.h"
#include "support/ui/DefinidoPeloEscritorio.h"
#include "support/ui/Teclado.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// Puts the page in a real window, because visibility and focus depend on the parent being shown.
class PaginaAcessoTest : public ::testing::Test {
protected:
    PaginaAcessoTest() {
        // The page is 233 pixels high, so a field at 240 lies just below it and is not covered.
        outroCampo->move(0, 240);
        // The page and the extra field already exist here, so they appear together with the
        // window. Children added after show() would stay hidden until shown themselves.
        janela.show();
    }

    QRadioButton* rdbIndividual() { return controle<QRadioButton>(pagina, "rdbIndividual"); }
    QRadioButton* rdbEmGrupo() { return controle<QRadioButton>(pagina, "rdbEmGrupo"); }
    QRadioButton* rdbContrato() { return controle<QRadioButton>(pagina, "rdbContrato"); }
    QLineEdit* edtUsuario() { return controle<QLineEdit>(pagina, "edtUsuario"); }
    QLineEdit* edtSenha() { return controle<QLineEdit>(pagina, "edtSenha"); }
    QComboBox* cbxUF() { return controle<QComboBox>(pagina, "cbxUF"); }

    // The window the page lives on, with a control of another page.
    QWidget janela;
    // The window is the Qt parent and deletes both children, so there is no delete here. It has to
    // be declared before them because their initialisers take its address.
    PaginaAcesso* pagina = new PaginaAcesso(&janela);
    QLineEdit* outroCampo = new QLineEdit(&janela);
};

TEST_F(PaginaAcessoTest, ShowsTheThreeAccessTypesWithNoneChosen) {
    const struct {
        QRadioButton* radio;
        QPoint lugarRadio;
        const char* rotulo;
        QRect lugarRotulo;
        const char* texto;
        const char* descricao;
        const char* textoDescricao;
        const char* dica;
    } tipos[] = {
        {rdbIndividual(),
         {14, 59},
         "lblIndividual",
         {32, 57, 155, 13},
         "Acesso individual (padrão)",
         "lblDescIndividual",
         "O programa exibe notificações de apenas\num cliente",
         "Receba avisos sobre suas publicações apenas"},
        {rdbEmGrupo(),
         {254, 59},
         "lblEmGrupo",
         {274, 57, 101, 13},
         "Acesso por grupo",
         "lblDescGrupo",
         "O programa exibe notificações de todos\nos clientes pertencentes ao grupo",
         "Receba avisos sobre publicações de todos os membros de seu grupo"},
        {rdbContrato(),
         {478, 59},
         "lblContrato",
         {498, 57, 120, 13},
         "Acesso por contrato",
         "lblDescContrato",
         "O programa exibe notificações de todos\nos clientes pertencentes ao contrato",
         "Receba avisos sobre publicações de todos os membros de seu contrato"},
    };
    for (const auto& tipo : tipos) {
        // The radio buttons carry no text of their own. The caption beside each one is a separate
        // label, which is why the tooltip is checked on both.
        EXPECT_EQ(tipo.radio->geometry(), QRect(tipo.lugarRadio, QSize(14, 13)));
        EXPECT_TRUE(tipo.radio->text().isEmpty());
        EXPECT_FALSE(tipo.radio->isChecked());
        EXPECT_EQ(tipo.radio->toolTip(), QString::fromUtf8(tipo.dica));
        const auto* rotulo = pagina->findChild<QLabel*>(tipo.rotulo);
        ASSERT_TRUE(rotulo) << tipo.rotulo;
        EXPECT_EQ(rotulo->geometry(), tipo.lugarRotulo) << tipo.rotulo;
        EXPECT_EQ(rotulo->text(), QString::fromUtf8(tipo.texto));
        EXPECT_EQ(rotulo->toolTip(), QString::fromUtf8(tipo.dica));
        const auto* descricao = pagina->findChild<QLabel*>(tipo.descricao);
        ASSERT_TRUE(descricao) << tipo.descricao;
        // Each description starts at the left edge of its caption, 80 pixels down the page.
        EXPECT_EQ(descricao->pos(), QPoint(tipo.lugarRotulo.left(), 80));
        EXPECT_EQ(descricao->text(), QString::fromUtf8(tipo.textoDescricao));
    }
    // With no button checked the page still reports "2", the same code as the contract type, so
    // this value alone does not prove that the user made a choice.
    EXPECT_EQ(pagina->tipoEscolhido(), "2");
}

TEST_F(PaginaAcessoTest, CredentialFieldsComeInTabOrderAfterTheHeader) {
    EXPECT_EQ(pagina->size(), QSize(725, 233));
    EXPECT_EQ(controle<QLabel>(pagina, "lblCabecalho")->text(),
              "Mostre como deseja obter acesso ao nosso site. Você precisa fornecer estas "
              "informações apenas uma vez.");
    EXPECT_EQ(edtUsuario()->maxLength(), 30);
    EXPECT_EQ(edtUsuario()->toolTip(), "Número de sua OAB ou seu nome de usuário");
    EXPECT_EQ(edtSenha()->maxLength(), 15);
    EXPECT_EQ(edtSenha()->echoMode(), QLineEdit::Password);
    EXPECT_EQ(edtSenha()->toolTip(), "Digite a senha de acesso");
    EXPECT_EQ(cbxUF()->count(), 28);
    // Index 27 is the last of the 28 entries.
    EXPECT_EQ(cbxUF()->itemText(27), "UN");
    EXPECT_EQ(cbxUF()->toolTip(), "Digite a UF (estado) de sua OAB");

    QStringList ordem;
    // From here on this local hides the controle() lookup function, so later lookups in this test
    // must go through the fixture's accessors.
    QWidget* controle = edtUsuario();
    do {
        // The focus chain runs through the whole window and includes labels and the foreign field.
        // The ancestor test keeps to the page, and the policy bit keeps to widgets that Tab can
        // reach.
        if (pagina->isAncestorOf(controle) && controle->focusPolicy() & Qt::TabFocus)
            ordem << controle->objectName();
        // The chain is circular, so the walk ends on returning to the user field. The limit of ten
        // names is a second way out should the start not come round again.
        controle = controle->nextInFocusChain();
    } while (controle != edtUsuario() && ordem.size() < 10);
    EXPECT_EQ(ordem, (QStringList{"edtUsuario", "edtSenha", "cbxUF", "rdbIndividual", "rdbEmGrupo",
                                  "rdbContrato"}));
}

TEST_F(PaginaAcessoTest, ClickingACaptionChoosesItsType) {
    const struct {
        const char* rotulo;
        const char* tipo;
    } casos[] = {{"lblEmGrupo", "1"}, {"lblIndividual", "0"}, {"lblContrato", "2"}};
    // The group comes first, then individual, then contract, so every click has to change the
    // choice.
    for (const auto& caso : casos) {
        QTest::mouseClick(pagina->findChild<QLabel*>(caso.rotulo), Qt::LeftButton);
        EXPECT_EQ(pagina->tipoEscolhido(), caso.tipo) << caso.rotulo;
        // The booleans add up as 0 or 1, so a sum of 1 means that the button chosen before was
        // released.
        EXPECT_EQ(rdbIndividual()->isChecked() + rdbEmGrupo()->isChecked() +
                      rdbContrato()->isChecked(),
                  1);
    }
}

TEST_F(PaginaAcessoTest, AStoredTypeChoosesItsRadioButton) {
    const struct {
        const char* tipo;
        // The code must match exactly: an empty text, "7" and " 1" with its leading space all end
        // up as "2".
        const char* escolhido;
    } casos[] = {{"0", "0"}, {"1", "1"}, {"2", "2"}, {"", "2"}, {"7", "2"}, {" 1", "2"}};
    for (const auto& caso : casos) {
        pagina->selecionarTipo(caso.tipo);
        EXPECT_EQ(pagina->tipoEscolhido(), caso.escolhido) << caso.tipo;
    }
}

TEST_F(PaginaAcessoTest, HidingGroupAndContractKeepsTheIndividualChoice) {
    const char* seis[] = {"rdbEmGrupo",  "rdbContrato",  "lblEmGrupo",
                          "lblContrato", "lblDescGrupo", "lblDescContrato"};
    pagina->ocultarGrupoContrato();
    for (const char* nome : seis)
        EXPECT_TRUE(pagina->findChild<QWidget*>(nome)->isHidden()) << nome;
    for (const char* nome : {"rdbIndividual", "lblIndividual", "lblDescIndividual"})
        EXPECT_TRUE(pagina->findChild<QWidget*>(nome)->isVisible()) << nome;

    pagina->exibirGrupoContrato();
    for (const char* nome : seis)
        EXPECT_TRUE(pagina->findChild<QWidget*>(nome)->isVisible()) << nome;
}

TEST_F(PaginaAcessoTest, TheUserNameIsShownAndReadInCapitals) {
    // Typing and setText() take different routes into the field, and both must give capitals.
    // Accented letters count as well, so ã becomes Ã.
    digitar(edtUsuario(), QString::fromUtf8("oab-12 joão"));
    EXPECT_EQ(edtUsuario()->text(), QString::fromUtf8("OAB-12 JOÃO"));
    edtUsuario()->setText("maria");
    EXPECT_EQ(edtUsuario()->text(), "MARIA");
    // The password keeps its case and loses only the Ω, so "aΩB" becomes "aB".
    digitar(edtSenha(), QString::fromUtf8("aΩB"));
    EXPECT_EQ(edtSenha()->text(), "aB");
}

TEST_F(PaginaAcessoTest, LoadingFillsTheFieldsAndTheValuesGiveThemBack) {
    const struct {
        // The values stand in the order type, login, password, state.
        configuracoes::Acesso arquivo, pagina;
    } casos[] = {
        {{"0", "abc", "Segredo", "sp"}, {"0", "ABC", "Segredo", "SP"}},
        {{"1", "X", "s", "UN"}, {"1", "X", "s", "UN"}},
        {{"", "", "", "ZZ"}, {"2", "", "", ""}},
        {{"7", "oab 12", " ", "rj"}, {"2", "OAB 12", " ", "RJ"}},
    };
    for (const auto& caso : casos) {
        pagina->carregar(caso.arquivo);
        EXPECT_EQ(pagina->valores(), caso.pagina) << caso.arquivo.login.toStdString();
    }
}

TEST_F(PaginaAcessoTest, TheUserFieldTakesTheFocusOnlyWhenItCan) {
    outroCampo->setFocus();
    pagina->focarUsuario();
    // The window is asked for its own focus widget, which it remembers even when it is not the
    // active window, so no activation is needed.
    EXPECT_EQ(janela.focusWidget(), edtUsuario());

    // The focus leaves the page before it is hidden, so the final check can only be upset by
    // focarUsuario() itself.
    outroCampo->setFocus();
    pagina->hide();
    pagina->focarUsuario();
    EXPECT_EQ(janela.focusWidget(), outroCampo);
}

// A locked state and access type show the office's, disabled; the credentials stay the user's.
TEST(PaginaAcessoBloqueada, ShowsTheOfficesStateAndTypeDisabled) {
    PaginaAcesso pagina;
    pagina.show();
    // The lock is set before loading and must not keep carregar() from filling in the disabled
    // controls.
    pagina.bloquear({.uf = true, .tipo = true});
    pagina.carregar({"1", "abc", "segredo", "rj"});

    // The captions have to be disabled along with the buttons, because a click on a caption also
    // chooses its type.
    for (const char* nome : {"cbxUF", "rdbIndividual", "rdbEmGrupo", "rdbContrato", "lblIndividual",
                             "lblEmGrupo", "lblContrato"})
        EXPECT_TRUE(definidoPeloEscritorio(controle(&pagina, nome)));
    auto* individual = controle(&pagina, "lblIndividual");
    // The click lands 3 pixels in from the left edge at half height. The type must still be "1"
    // afterwards, not the "0" of the individual caption.
    QTest::mouseClick(individual, Qt::LeftButton, {}, QPoint(3, individual->height() / 2));

    EXPECT_EQ(pagina.valores(), (configuracoes::Acesso{"1", "ABC", "segredo", "RJ"}));
    EXPECT_TRUE(controle(&pagina, "edtUsuario")->isEnabled());
    EXPECT_TRUE(controle(&pagina, "edtSenha")->isEnabled());
}

} // namespace
