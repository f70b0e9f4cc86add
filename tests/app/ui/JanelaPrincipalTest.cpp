/*
 * Drives the client's main window through its own widgets, looked up by object name, and checks
 * geometry, stacking, focus, screen reader texts, the settings file and the tray icon. Both
 * fixtures build on CheckWindowFixture and call createWindow() in their constructors, so a test
 * body starts with a client (cliente), its window (janela) and message boxes whose answers are set
 * beforehand (caixas). A test acts by clicks, key presses, menu actions or signals emitted by
 * hand, then reads back widgets or the file. With a tray the window starts hidden, so tests that
 * need focus or visibility call mostrar() first. The test of the tray pictures uses no fixture and
 * builds a JanelaPrincipal of its own.
 */
#include "account/ui/PaginaAcesso.h"
#include "appearance/ui/PaginaNotificacoes.h"
#include "appearance/ui/PaginaPersonalizar.h"
#include "check/DivisaoMensagem.h"
#include "platform/widgets/FlatImageButton.h"
#include "platform/widgets/Pictures.h"
#include "schedule/ui/PaginaHorarios.h"
#include "support/Arquivos.h"
#include "support/Controles.h"
#include "support/EndRequest.h"
#include "support/JpegDeTeste.h"
#include "support/PastasDeTeste.h"
#include "support/ui/Acessibilidade.h"
#include "support/ui/AguardarCliente.h"
#include "support/ui/CheckWindowFixture.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QEnterEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QProcess>
#include <QRadioButton>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QSystemTrayIcon>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <link.h>

namespace {

// Matched with startsWith(), because an entry of caixas.seen() goes on after this title: the
// closing question further down shows the form, a title, a '|' and then the text. It must equal
// the program's title letter for letter.
const QString kCamposIncompletos = "Informações imcomplentas os inexistentes!";

// The main window created over the local publication service, with the access page filled from
// the stored account.
class MainWindowTest : public CheckWindowFixture {
protected:
    // GoogleTest builds a new fixture object for each test, so a window changed by one test is
    // never handed to the next.
    MainWindowTest() { createWindow(); }

    // The position of each control among the window's children: later means higher.
    int altura(const QWidget* controle) const {
        // Qt moves a raised widget to the end of its parent's child list and a lowered one to the
        // front, so the index gives the stacking order among siblings. The list also holds
        // children that are not widgets, so the numbers are good for comparing and not as
        // positions. A control that is not a direct child of the window gives -1. The const_cast
        // is there because indexOf() takes a pointer to non-const; nothing is modified.
        return int(janela->children().indexOf(const_cast<QWidget*>(controle)));
    }
    // Shows the window by the tray menu's own action and waits until it is active, because
    // QApplication::focusWidget() and key tests depend on an active window. A failed ASSERT leaves
    // this helper alone: the failure is recorded, but the calling test goes on with its next line.
    void mostrar() {
        // The withdrawal into the tray at creation is still being delivered.
        QCoreApplication::processEvents();
        controle<QAction>(janela, "Restaurar")->trigger();
        janela->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(janela));
    }
};

TEST_F(MainWindowTest, IsABorderlessWindowWithEveryControlAtItsPlace) {
    EXPECT_EQ(janela->windowTitle(), "Sentinax - Módulo Cliente");
    EXPECT_EQ(janela->size(), QSize(761, 477));
    EXPECT_TRUE(janela->windowFlags().testFlag(Qt::FramelessWindowHint));

    // geometry() is relative to each control's parent, not to the screen. The numbers fit
    // together: the tab strip picture starts at x 17 and is 464 wide, so it ends at 481, and the
    // last tab button, at 366 with a width of 114, ends at 480, just inside it. An empty dica
    // requires that the control has no tooltip.
    const struct {
        QWidget* controle;
        QRect lugar;
        QString dica;
    } controles[] = {
        {controle<PictureBox>(janela, "imgFundo"), {0, 0, 761, 477}, ""},
        {controle<QLabel>(janela, "imgLogo"), {1, 0, 759, 43}, ""},
        {controle<FlatImageButton>(janela, "btnFechar"), {724, 10, 29, 23}, "Fechar Sentinax"},
        {controle<FlatImageButton>(janela, "btnSalvar"), {15, 49, 33, 30}, "Salvar configurações"},
        {controle<FlatImageButton>(janela, "btnVerificar"),
         {65, 49, 34, 31},
         "Verificar publicações agora (Intervalo de 15 minutos)"},
        {controle<PictureBox>(janela, "imgBotoesAcesso"), {17, 145, 464, 24}, ""},
        {controle<PictureBox>(janela, "imgBotoesPersonalizar"), {17, 145, 464, 24}, ""},
        {controle<FlatImageButton>(janela, "btnAcesso"), {18, 146, 115, 23}, ""},
        {controle<FlatImageButton>(janela, "btnNotificacoes"), {134, 146, 114, 23}, ""},
        {controle<FlatImageButton>(janela, "btnHorarios"), {250, 146, 114, 23}, ""},
        {controle<FlatImageButton>(janela, "btnPersonalizar"), {366, 146, 114, 23}, ""},
        {controle<QStackedWidget>(janela, "Notebook1"), {17, 168, 725, 233}, ""},
        {controle<QWidget>(janela, "pnlDescricao"), {17, 411, 725, 50}, ""},
        {controle<PictureBox>(janela, "JvImage1"), {1, 1, 723, 48}, ""},
    };
    for (const auto& [controle, lugar, dica] : controles) {
        EXPECT_EQ(controle->geometry(), lugar) << controle->objectName().toStdString();
        EXPECT_EQ(controle->toolTip(), dica) << controle->objectName().toStdString();
    }
    EXPECT_EQ(controle<QLabel>(janela, "lblVersao")->geometry().topLeft(), QPoint(644, 57));
    EXPECT_EQ(controle<QLabel>(janela, "lblVersao")->width(), 97);
    EXPECT_TRUE(controle<QLabel>(janela, "lblVersao")->alignment().testFlag(Qt::AlignRight));
    EXPECT_EQ(controle<QLabel>(janela, "imgLogo")->alignment(), Qt::AlignCenter);
    EXPECT_FALSE(controle<QLabel>(janela, "imgLogo")->hasScaledContents());
    EXPECT_EQ(controle<QLabel>(janela, "lblAbrirSiteQuarix")->text(),
              "Clique aqui para abri-la(s) no site.");
    EXPECT_EQ(controle<QLabel>(janela, "lblAbrirSiteQuarix")->palette().color(QPalette::WindowText),
              QColor(34, 66, 160));
    EXPECT_EQ(controle<QLabel>(janela, "lblPubNaoVisualizadas")->font().pixelSize(), 15);
    EXPECT_EQ(controle<QLabel>(janela, "lblDataPub")->font().pixelSize(), 12);

    // The order of the pages inside Notebook1 is fixed here. Other tests rely on it when they read
    // currentIndex() 0 as the access page.
    const QList<QWidget*> paginas{
        controle(janela, "frameAcesso1"), controle(janela, "frameNotificacoes1"),
        controle(janela, "frameHorarios1"), controle(janela, "framePersonalizar1")};
    for (int indice = 0; indice < paginas.size(); ++indice)
        EXPECT_EQ(controle<QStackedWidget>(janela, "Notebook1")->widget(indice), paginas[indice]);
}

// The password field has a style sheet of its own, which fixes its font when it is set: it must
// still be the window's, like every other field of the pages.
TEST_F(MainWindowTest, ThePasswordFieldWritesInTheWindowsFont) {
    // QFont::toString() writes out family, size, weight and style together, so one comparison
    // catches a difference in any of them.
    const QString fonteJanela = janela->font().toString();
    for (const char* campo : {"edtUsuario", "edtSenha"})
        EXPECT_EQ(controle<QLineEdit>(janela, campo)->font().toString(), fonteJanela) << campo;
}

// Hidden and not minimised is the state of a start with a tray; without one, the window must not
// vanish, as the SemBandejaTest cases check.
TEST_F(MainWindowTest, StartsWithdrawnWithTheAccessPageAndNothingPending) {
    EXPECT_FALSE(janela->isVisible());
    EXPECT_FALSE(janela->isMinimized());
    EXPECT_EQ(controle<QStackedWidget>(janela, "Notebook1")->currentIndex(), 0);
    EXPECT_TRUE(controle<QWidget>(janela, "pnlDescricao")->isHidden());
    EXPECT_EQ(janela->indiceIconeBandeja(), 0);
    EXPECT_EQ(controle<QSystemTrayIcon>(janela, "JvTrayIcon")->toolTip(), "Sentinax");
    EXPECT_EQ(controle<QSystemTrayIcon>(janela, "JvTrayIcon")->contextMenu(),
              controle<QMenu>(janela, "PopupMenu"));

    // Separators are written as "-", so the comparison covers their place in the menu as well as
    // the texts and order of the entries.
    QStringList itens;
    for (const QAction* acao : controle<QMenu>(janela, "PopupMenu")->actions())
        itens << (acao->isSeparator() ? "-" : acao->text());
    EXPECT_EQ(itens, QStringList({"&Visualizar Publicações", "Verificar &Agora", "&Restaurar", "-",
                                  "&Sair do Sentinax"}));
    EXPECT_FALSE(controle<QAction>(janela, "Visualizar")->isEnabled());
    EXPECT_TRUE(controle<QAction>(janela, "VerificarAgora1")->isEnabled());

    // The timers are children of the client and not of the window, hence the different search
    // root. A precise timer matters at this interval: Qt lets a coarse one be off by about 5%,
    // which is 50 ms in each 1000. The other interval, 900000 ms, is the 15 minutes named in the
    // tooltip of btnVerificar, and that timer must stand still at the start.
    EXPECT_EQ(controle<QTimer>(cliente.get(), "Horarios")->interval(), 1000);
    EXPECT_EQ(controle<QTimer>(cliente.get(), "Horarios")->timerType(), Qt::PreciseTimer);
    EXPECT_EQ(controle<QTimer>(cliente.get(), "BotaoVerificar")->interval(), 900000);
    EXPECT_FALSE(controle<QTimer>(cliente.get(), "BotaoVerificar")->isActive());
}

// Both calls are made on a client whose window the fixture has already created. The result is the
// reverse of the argument: true for false, false for true. The window is then asked of the client
// again instead of being read from janela, which was set before these calls.
TEST_F(MainWindowTest, IsNotWithdrawnWhenCreatedAtTheEndOfAFirstLogin) {
    EXPECT_TRUE(cliente->criarJanelaPrincipal(false));
    EXPECT_FALSE(cliente->criarJanelaPrincipal(true));

    EXPECT_FALSE(cliente->janelaPrincipal()->isMinimized());
}

// A normal start fetches the logo but builds no header for a window waiting in the tray; the
// first time the window is shown, the header is there as it would have been all along.
TEST_F(MainWindowTest, AWithdrawnStartBuildsTheHeaderWhenTheWindowIsFirstShown) {
    // The fixture's client is destroyed before the requests are counted, so the one extra request
    // expected below belongs to the new client's start. janela still points to the old window
    // until it is assigned again.
    cliente.reset();
    const int logos = logoRequests();
    cliente = std::make_unique<ClienteSentinax>(
        ClienteSentinax::Dependencias{{}, [] { return true; }, {}});
    ASSERT_TRUE(cliente->criarJanelaPrincipal(false));
    aguardarCliente(*cliente);
    janela = cliente->janelaPrincipal();
    EXPECT_EQ(logoRequests(), logos + 1);
    // Plain findChild() is used because a null result is what is expected here: none of these
    // controls may exist before the window is first shown.
    for (const char* nome : {"imgFundo", "imgLogo", "btnFechar", "btnSalvar", "btnVerificar",
                             "lblVersao", "imgBotoesAcesso", "btnAcesso", "Notebook1"})
        EXPECT_EQ(janela->findChild<QWidget*>(nome), nullptr) << nome;
    // Called while btnVerificar does not exist yet. The window has to remember the state and apply
    // it when the header is built, which the check on isEnabled() after mostrar() confirms.
    janela->habilitarVerificacao(false);

    mostrar();

    QLabel* logo = controle<QLabel>(janela, "imgLogo");
    // The 16 by 8 picture is centred in a label of 759 by 43, so it covers roughly x 371 to 387
    // and y 17 to 25, and (379, 21) falls in its middle. The colour is compared by nearness, since
    // JPEG does not keep exact values.
    EXPECT_EQ(logo->pixmap().size(), QSize(16, 8));
    EXPECT_TRUE(corProxima(logo->grab().toImage().pixelColor(379, 21), Qt::darkBlue));
    EXPECT_GT(altura(logo), altura(controle<PictureBox>(janela, "imgFundo")));
    EXPECT_GT(altura(controle<FlatImageButton>(janela, "btnFechar")), altura(logo));
    EXPECT_EQ(controle<QLabel>(janela, "lblVersao")->text(), "Versão 2.00");
    EXPECT_EQ(controle<FlatImageButton>(janela, "btnFechar")->toolTip(), "Fechar Sentinax");
    EXPECT_FALSE(controle<FlatImageButton>(janela, "btnVerificar")->isEnabled());
    // Showing the window must not fetch the logo a second time: the picture received while the
    // header did not exist has to be kept until there is a label for it.
    EXPECT_EQ(logoRequests(), logos + 1);
}

TEST_F(MainWindowTest, StacksPicturesAndButtonsAsTheTabStripNeeds) {
    // The client has to be gone before the address of the logo is changed, so that the one made by
    // createWindow() starts with the new setting.
    cliente.reset();
    // No logo this time, so that nothing lifts it from under the background.
    IniFile(settingsFilePath()).write("Acesso", "UrlImagem", servidor.url("/sem-logo.jpg"));
    createWindow();

    // imgFundo covers the whole window, so the strip pictures listed before it are hidden by it,
    // and imgBotoesAcesso, listed after it, is the one that can be seen. That is how the strip
    // shows which tab is current, with the tab buttons above the picture to stay clickable.
    const QList<QWidget*> deBaixoParaCima{controle<QLabel>(janela, "imgLogo"),
                                          controle<PictureBox>(janela, "imgBotoesNotificacoes"),
                                          controle<PictureBox>(janela, "imgBotoesHorarios"),
                                          controle<PictureBox>(janela, "imgBotoesPersonalizar"),
                                          controle<PictureBox>(janela, "imgFundo"),
                                          controle<FlatImageButton>(janela, "btnSalvar"),
                                          controle<FlatImageButton>(janela, "btnFechar"),
                                          controle<PictureBox>(janela, "imgBotoesAcesso"),
                                          controle<FlatImageButton>(janela, "btnAcesso"),
                                          controle<FlatImageButton>(janela, "btnNotificacoes"),
                                          controle<FlatImageButton>(janela, "btnHorarios"),
                                          controle<FlatImageButton>(janela, "btnPersonalizar"),
                                          controle<FlatImageButton>(janela, "btnVerificar"),
                                          controle<QLabel>(janela, "lblVersao"),
                                          controle<QStackedWidget>(janela, "Notebook1"),
                                          controle<QWidget>(janela, "pnlDescricao")};
    // Comparing neighbours is enough: if each control is above the one before it, the whole list
    // is in order. The strict comparison also fails for two controls that are both missing from
    // the window's children, as both would give -1.
    for (int i = 1; i < deBaixoParaCima.size(); ++i)
        EXPECT_LT(altura(deBaixoParaCima[i - 1]), altura(deBaixoParaCima[i]))
            << deBaixoParaCima[i]->objectName().toStdString();
}

// Changing tabs takes two steps that must agree: the stack changes its page, and the tab's strip
// picture is raised above the background and the previous picture. The four buttons must then be
// above that picture, or it would cover them and take their clicks.
TEST_F(MainWindowTest, ATabShowsItsPageWhenTheShownPageLetsGo) {
    controle<FlatImageButton>(janela, "btnHorarios")->click();

    EXPECT_EQ(controle<QStackedWidget>(janela, "Notebook1")->currentWidget(),
              controle(janela, "frameHorarios1"));
    EXPECT_GT(altura(controle<PictureBox>(janela, "imgBotoesHorarios")),
              altura(controle<PictureBox>(janela, "imgFundo")));
    EXPECT_GT(altura(controle<PictureBox>(janela, "imgBotoesHorarios")),
              altura(controle<PictureBox>(janela, "imgBotoesAcesso")));
    for (const QWidget* botao : {controle<FlatImageButton>(janela, "btnAcesso"),
                                 controle<FlatImageButton>(janela, "btnNotificacoes"),
                                 controle<FlatImageButton>(janela, "btnHorarios"),
                                 controle<FlatImageButton>(janela, "btnPersonalizar")})
        EXPECT_GT(altura(botao), altura(controle<PictureBox>(janela, "imgBotoesHorarios")));
    // Raising the buttons again must keep their order among themselves, with btnAcesso still below
    // btnPersonalizar.
    EXPECT_LT(altura(controle<FlatImageButton>(janela, "btnAcesso")),
              altura(controle<FlatImageButton>(janela, "btnPersonalizar")));
}

TEST_F(MainWindowTest, AnIncompleteAccessPageKeepsItselfShownEvenForItsOwnTab) {
    controle<QLineEdit>(janela, "edtSenha")->clear();

    // The second pass clicks the tab of the page already shown, which goes through the same check
    // as leaving it.
    for (FlatImageButton* aba : {controle<FlatImageButton>(janela, "btnNotificacoes"),
                                 controle<FlatImageButton>(janela, "btnAcesso")}) {
        const qsizetype vistas = caixas.seen().size();
        aba->click();
        // Exactly one new box for each click. The ASSERT also makes sure that last() reads the box
        // of this click and not one left from the pass before.
        ASSERT_EQ(caixas.seen().size(), vistas + 1);
        EXPECT_TRUE(caixas.seen().last().startsWith(kCamposIncompletos));
        EXPECT_EQ(controle<QStackedWidget>(janela, "Notebook1")->currentIndex(), 0);
    }
    // A refused change must leave the strip alone too; otherwise the picture would show one tab as
    // current over the page of another.
    EXPECT_GT(altura(controle<PictureBox>(janela, "imgBotoesAcesso")),
              altura(controle<PictureBox>(janela, "imgBotoesNotificacoes")));
}

TEST_F(MainWindowTest, AnIncompleteAccessPageTakesTheFocusToTheUserField) {
    mostrar();
    controle<QLineEdit>(janela, "edtUsuario")->clear();
    QLineEdit* senha = controle<QLineEdit>(janela, "edtSenha");
    // The focus is put on the password first, so finding it on edtUsuario afterwards proves that
    // the refusal moved it there.
    senha->setFocus();
    controle<FlatImageButton>(janela, "btnHorarios")->click();

    EXPECT_TRUE(caixas.seen().last().startsWith(kCamposIncompletos));
    EXPECT_EQ(janela->focusWidget(), controle(janela, "edtUsuario"));
}

// Accepted or not, the page then shows the stored type and plan and the logo is fetched again;
// the typed fields stay as typed.
TEST_F(MainWindowTest, SavingAChangedAccountShowsTheStoredTypeAndPlanAgain) {
    // Both answers carry type 1 and plan 1, and the code decides what becomes of them. With "01"
    // the page ends with rdbEmGrupo checked though hidden, and the new password is in the file.
    // With "03" the file keeps type 2, plan 7 and the old password, so the page shows rdbContrato
    // and rdbEmGrupo is not hidden. The type chosen by hand, rdbIndividual, is replaced in both.
    const struct {
        const char* nome;
        const char* codigo;
        const char* tipoMostrado;
        bool grupoOculto;
        QString senhaGravada;
    } casos[] = {
        {"accepted", "01", "rdbEmGrupo", true, "Nova"},
        {"rejected", "03", "rdbContrato", false, "segredo"},
    };
    for (const auto& caso : casos) {
        RetornoValidaLogin retorno = loginAceito();
        retorno.Codigo = caso.codigo;
        retorno.TipoAcesso = "1";
        retorno.Plano = "1";
        answerLogin(retorno);
        // A different type and password make the page differ from the stored account, which is
        // what brings up the question about saving.
        controle<QRadioButton>(janela, "rdbIndividual")->setChecked(true);
        controle<QLineEdit>(janela, "edtSenha")->setText("Nova");
        const int logos = logoRequests();
        caixas.answer({"btnSim"});
        // The spy has to be connected before the click so that the signal cannot be missed. The
        // validation ends after click() has returned, so the test waits for the signal, at most 30
        // seconds, before it reads any result.
        QSignalSpy concluida(cliente.get(), &ClienteSentinax::validacaoConcluida);

        controle<FlatImageButton>(janela, "btnAcesso")->click();
        ASSERT_TRUE(QTest::qWaitFor([&] { return concluida.size() == 1; }, 30000)) << caso.nome;
        aguardarCliente(*cliente);

        // Only the last two titles are compared, because the list still holds those of the
        // previous case. Their order matters: first the question, then the title sent in the login
        // answer.
        EXPECT_EQ(caixas.titles().mid(caixas.titles().size() - 2),
                  (QStringList{"Deseja salvar suas configurações?", retorno.Titulo.c_str()}))
            << caso.nome;
        EXPECT_TRUE(controle<QRadioButton>(janela, caso.tipoMostrado)->isChecked()) << caso.nome;
        EXPECT_EQ(controle(janela, "rdbEmGrupo")->isHidden(), caso.grupoOculto) << caso.nome;
        EXPECT_EQ(logoRequests(), logos + 1) << caso.nome;
        EXPECT_EQ(controle<QLineEdit>(janela, "edtSenha")->text(), "Nova") << caso.nome;
        // The file does not hold the password as typed, so it is turned back with the key folder
        // before the comparison. After the rejected login the field still says "Nova" while the
        // file must give "segredo".
        EXPECT_EQ(
            senhaDoArquivo(IniFile(settingsFilePath()).read("Acesso", "Senha"), pastaDaChave()),
            caso.senhaGravada.toStdString())
            << caso.nome;
        // The next case starts from the stored account.
        changeStoredSetting("Acesso", "Senha", senhaParaArquivo("segredo", pastaDaChave()));
        // The values the rejected login must leave in place and the page must show again.
        changeStoredSetting("Acesso", "Tipo", "2");
        changeStoredSetting("Acesso", "Plano", "7");
    }
}

// The user asked for the sample: it shows even while the desktop silences notifications.
TEST_F(MainWindowTest, ThePersonalisationPagesSampleButtonShowsASampleAlert) {
    // The colour is chosen on the page and never saved, so the red background below proves that
    // the sample uses the choices as they stand on the page.
    controle<QRadioButton>(janela, "rdbVermelho")->setChecked(true);

    for (const bool silenciado : {false, true}) {
        areaDeTrabalho.naoPerturbe->silenciado = silenciado;
        controle<FlatImageButton>(janela, "btnTestar")->click();

        const QList<JanelaAlerta*> alertas = visibleAlerts();
        // One alert exactly, and an ASSERT because the lines below index the list. closeAlerts()
        // at the end of the pass keeps the first sample from being counted in the second.
        ASSERT_EQ(alertas.size(), 1) << silenciado;
        EXPECT_EQ(alertas[0]->findChild<QLabel*>("lblMensagem")->text(),
                  "Este é um exemplo de como você verá seus avisos.");
        EXPECT_TRUE(alertas[0]->findChild<QWidget*>("imgFundoVermelho")->isVisible());
        // A sample is not a publication: it must not put the tray icon into its pending state.
        EXPECT_EQ(janela->indiceIconeBandeja(), 0);
        closeAlerts();
    }
}

TEST_F(MainWindowTest, SavingWithAnIncompleteAccessPageSavesNothing) {
    const std::string antes = lerArquivo(settingsFilePath());
    controle<QLineEdit>(janela, "edtUsuario")->clear();
    // A valid change on another page. It must be refused along with the incomplete access page,
    // and comparing the whole file before and after shows that no part of it was written.
    controle<QCheckBox>(janela, "chkAvisoSemPublicacao")->setChecked(true);

    controle<FlatImageButton>(janela, "btnSalvar")->click();

    EXPECT_TRUE(caixas.seen().last().startsWith(kCamposIncompletos));
    EXPECT_EQ(lerArquivo(settingsFilePath()), antes);
}

TEST_F(MainWindowTest, SavingWritesThePagesAndReloadsThem) {
    controle<QCheckBox>(janela, "chkAvisoSemPublicacao")->setChecked(true);

    controle<FlatImageButton>(janela, "btnSalvar")->click();

    EXPECT_EQ(IniFile(settingsFilePath()).read("Aviso", "SemPub"), "1");
    EXPECT_TRUE(controle<QCheckBox>(janela, "chkAvisoSemPublicacao")->isChecked());
}

TEST_F(MainWindowTest, ClosingAsksThenSavesOrDiscardsAndOnlyHides) {
    const QString pergunta =
        "Você alterou as configurações do programa.|Deseja gravar essas alterações agora? Se "
        "clicar em \"Não\", as mudanças serão descartadas e voltarão ao estado anterior.";
    // Both passes share one window and one file, so the second starts from what the first left.
    // toggle() makes a real change from either state, where a fixed value might change nothing.
    // For example, if the box starts clear, "btnSim" stores the tick; the second pass clears it,
    // and "btnNao" must leave "1" in the file and bring the tick back. The window is shown again
    // each time because closing hides it.
    for (const char* resposta : {"btnSim", "btnNao"}) {
        mostrar();
        controle<QCheckBox>(janela, "chkAvisoSemPublicacao")->toggle();
        const bool marcado = controle<QCheckBox>(janela, "chkAvisoSemPublicacao")->isChecked();
        caixas.answer({resposta});

        controle<FlatImageButton>(janela, "btnFechar")->click();

        EXPECT_EQ(caixas.seen().last(), pergunta);
        EXPECT_FALSE(janela->isVisible());
        const bool gravado = IniFile(settingsFilePath()).read("Aviso", "SemPub") == "1";
        if (QString(resposta) == "btnSim") {
            EXPECT_EQ(gravado, marcado);
        } else {
            EXPECT_NE(gravado, marcado);
            EXPECT_EQ(controle<QCheckBox>(janela, "chkAvisoSemPublicacao")->isChecked(), gravado);
        }
    }
}

TEST_F(MainWindowTest, HiddenAndShownAgainKeepsThePageAndItsContents) {
    mostrar();
    controle<FlatImageButton>(janela, "btnPersonalizar")->click();
    // Typed and never saved, so finding it after the window returns shows that hiding and showing
    // does not reload the pages from the file.
    controle<QLineEdit>(janela, "edtUsuario")->setText("DIGITADO");
    janela->close();
    EXPECT_FALSE(janela->isVisible());

    controle<QAction>(janela, "Restaurar")->trigger();
    EXPECT_TRUE(janela->isVisible());
    EXPECT_FALSE(janela->isMinimized());
    EXPECT_EQ(controle<QStackedWidget>(janela, "Notebook1")->currentWidget(),
              controle(janela, "framePersonalizar1"));
    EXPECT_EQ(controle<QLineEdit>(janela, "edtUsuario")->text(), "DIGITADO");

    janela->hide();
    // The signal is emitted by hand because the offscreen desktop has no notification area that
    // could be double-clicked.
    Q_EMIT controle<QSystemTrayIcon>(janela, "JvTrayIcon")->activated(QSystemTrayIcon::DoubleClick);
    EXPECT_TRUE(janela->isVisible());
    EXPECT_EQ(controle<QStackedWidget>(janela, "Notebook1")->currentWidget(),
              controle(janela, "framePersonalizar1"));
}

TEST_F(MainWindowTest, EnterMovesTheFocusAndStillReachesTheFocusedControl) {
    mostrar();
    QLineEdit* usuario = controle<QLineEdit>(janela, "edtUsuario");
    usuario->setFocus();
    // Moving the focus must not swallow the key: the field still has to emit returnPressed, and
    // once only, so that whatever listens to that signal keeps working.
    QSignalSpy enter(usuario, &QLineEdit::returnPressed);

    QTest::keyClick(usuario, Qt::Key_Return);

    EXPECT_EQ(enter.count(), 1);
    EXPECT_EQ(QApplication::focusWidget(), controle<QLineEdit>(janela, "edtSenha"));
}

// Tab goes through the header, the tabs, the page shown in its own order and the close button,
// skipping what is disabled.
TEST_F(MainWindowTest, TabVisitsTheHeaderTheTabsAndTheShownPage) {
    const QStringList cabecalho{"btnSalvar",       "btnVerificar", "btnAcesso",
                                "btnNotificacoes", "btnHorarios",  "btnPersonalizar"};
    const struct {
        const char* aba;
        QStringList pagina;
    } casos[] = {
        // The account's plan shows the individual access alone.
        {"btnAcesso", {"edtUsuario", "edtSenha", "cbxUF", "rdbIndividual"}},
        {"btnNotificacoes",
         {"rdbAvisoCantoInferior", "cbxAvisoVisivelDurante", "chkAvisoSemPublicacao"}},
        {"btnHorarios",
         {"cbxIntervalo", "edtHorario", "btnAdicionar", "lbxHorarios", "btnRemover", "btnLimpar"}},
        // With no effect and no colour chosen, Tab enters each group at its first button.
        {"btnPersonalizar", {"rdbDesbotamento", "rdbVermelho", "btnTestar"}},
    };
    // The window must be active before keys are sent, or focusWidget() would not follow them.
    mostrar();
    // Shown, the window waits where Tab starts: a key pressed at once must not close it.
    EXPECT_EQ(QApplication::focusWidget(), controle(janela, "btnSalvar"));
    // Every control of the schedule page enabled.
    auto* intervalo = controle<QComboBox>(janela, "cbxIntervalo");
    // setCurrentIndex() does not emit activated(), which Qt keeps for a choice made by the user,
    // so the signal is emitted by hand to run the handler. Entry 5 is the one that enables the
    // schedule controls.
    intervalo->setCurrentIndex(5);
    Q_EMIT intervalo->activated(5);
    // Stopped so that its tick, once a second, cannot act while the test goes through the
    // controls.
    controle<QTimer>(cliente.get(), "Horarios")->stop();
    for (const auto& caso : casos) {
        controle<FlatImageButton>(janela, caso.aba)->click();
        // The walk starts at btnSalvar, so the expected list is the header, the page and then
        // btnFechar. For the access page that makes 6 + 4 + 1 = 11 stops. Joined into one string,
        // a failure shows both orders in full.
        EXPECT_EQ(ciclarComTab(controle(janela, "btnSalvar")).join(' ').toStdString(),
                  (cabecalho + caso.pagina + QStringList{"btnFechar"}).join(' ').toStdString());
    }
    // The arrow keys choose within a group.
    controle<FlatImageButton>(janela, "btnNotificacoes")->click();
    controle(janela, "rdbAvisoCantoInferior")->setFocus();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
    EXPECT_EQ(QApplication::focusWidget(), controle(janela, "rdbNotificacaoAreaTrabalho"));
    EXPECT_TRUE(controle<QRadioButton>(janela, "rdbNotificacaoAreaTrabalho")->isChecked());
    controle<FlatImageButton>(janela, "btnPersonalizar")->click();
    // The panel's link, once shown, comes before the close button.
    janela->mostrarPainel({"Você possui 2 publicações não visualizadas.", "Última em ontem."});
    // The same circle seen from btnTestar: the link and the close button follow it, then the six
    // controls of the header, then the page's first two stops. mid(0, 2) leaves out btnTestar
    // because it already opens the list.
    EXPECT_EQ(ciclarComTab(controle(janela, "btnTestar")).join(' ').toStdString(),
              (QStringList({"btnTestar", "lblAbrirSiteQuarix", "btnFechar"}) + cabecalho +
               casos[3].pagina.mid(0, 2))
                  .join(' ')
                  .toStdString());
}

// Ctrl+Tab and Ctrl+PgDn ask for the next tab, Ctrl+Shift+Tab and Ctrl+PgUp the previous one,
// round the strip, as a click on it does: the page shown may keep itself.
TEST_F(MainWindowTest, CtrlTabAndCtrlPageKeysChangeThePageAsTheTabsDo) {
    // Each case starts on the access page, index 0, so the next page is index 1 and the previous
    // one wraps round to index 3, the last. Qt reports Shift+Tab as Key_Backtab with the Shift
    // modifier, which is why the third row does not use Key_Tab.
    const struct {
        Qt::Key tecla;
        Qt::KeyboardModifiers modificadores;
        const char* pagina;
    } casos[] = {
        {Qt::Key_Tab, Qt::ControlModifier, "frameNotificacoes1"},
        {Qt::Key_PageDown, Qt::ControlModifier, "frameNotificacoes1"},
        {Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier, "framePersonalizar1"},
        {Qt::Key_PageUp, Qt::ControlModifier, "framePersonalizar1"},
    };
    mostrar();
    auto* paginas = controle<QStackedWidget>(janela, "Notebook1");
    for (const auto& caso : casos) {
        controle<FlatImageButton>(janela, "btnAcesso")->click();
        // The focus is placed inside a text field, so the shortcut has to work although a field is
        // the first to receive the key.
        controle(janela, "edtSenha")->setFocus();
        QTest::keyClick(QApplication::focusWidget(), caso.tecla, caso.modificadores);
        EXPECT_EQ(paginas->currentWidget(), controle(janela, caso.pagina)) << caso.pagina;
    }

    // The access page is made incomplete to show that the keys go through the same refusal as a
    // click on a tab.
    controle<FlatImageButton>(janela, "btnAcesso")->click();
    controle<QLineEdit>(janela, "edtSenha")->clear();
    controle(janela, "edtUsuario")->setFocus();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab, Qt::ControlModifier);
    EXPECT_TRUE(caixas.seen().last().startsWith(kCamposIncompletos));
    EXPECT_EQ(paginas->currentIndex(), 0);
}

// Enter moves on from a field; on a focused button it presses the button and the focus stays.
TEST_F(MainWindowTest, EnterPressesTheFocusedTab) {
    // The counterpart of the Enter test on a text field: there the focus moves on, here it must
    // stay on the tab while its page opens.
    mostrar();
    QWidget* aba = controle(janela, "btnPersonalizar");
    aba->setFocus();

    QTest::keyClick(aba, Qt::Key_Return);

    EXPECT_EQ(controle<QStackedWidget>(janela, "Notebook1")->currentWidget(),
              controle(janela, "framePersonalizar1"));
    EXPECT_EQ(QApplication::focusWidget(), aba);
}

// Escape closes the window as its close button does: the question, then into the tray.
TEST_F(MainWindowTest, EscapeAsksAsTheCloseButtonDoesAndHidesTheWindow) {
    mostrar();
    // The answer is set before the key is pressed, because the box opens while the key is being
    // handled. The test changes no setting, and the question still comes.
    caixas.answer({"btnNao"});
    controle(janela, "edtSenha")->setFocus();

    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);

    EXPECT_TRUE(caixas.seen().last().startsWith("Você alterou as configurações do programa."));
    EXPECT_FALSE(janela->isVisible());
    // With the window hidden, the icon is the way back to it, so it must still be shown.
    EXPECT_TRUE(controle<QSystemTrayIcon>(janela, "JvTrayIcon")->isVisible());
}

// What a screen reader reads of the window: every control that takes the focus has a name, the
// picture buttons their purpose, the fields and choices their captions, the tabs their pages.
TEST_F(MainWindowTest, AScreenReaderReadsEveryControlByItsPurpose) {
    mostrar();
    EXPECT_EQ(QAccessible::queryAccessibleInterface(janela)->role(), QAccessible::Window);
    // The panel is filled before the check for missing names so that its link, hidden until then,
    // is among the controls examined. Comparing with an empty list makes a failure print the
    // controls concerned.
    janela->mostrarPainel({"Você possui 2 publicações não visualizadas.", "Última em ontem."});
    EXPECT_EQ(controlesSemNome(*janela), QStringList());

    using R = QAccessible::Role;
    // The expected role, name and description of each control. Picture buttons have no text of
    // their own to read, so both strings have to be given to them. The tab buttons must read as
    // page tabs although they are FlatImageButton like btnSalvar, and the panel must read as a
    // status bar without a name.
    const struct {
        const char* controle;
        R papel;
        QString nome;
        QString descricao;
    } casos[] = {
        {"btnSalvar", R::Button, "Salvar configurações", "Salvar configurações"},
        {"btnVerificar", R::Button, "Verificar agora",
         "Verificar publicações agora (Intervalo de 15 minutos)"},
        {"btnFechar", R::Button, "Fechar", "Fechar Sentinax"},
        {"btnAcesso", R::PageTab, "Acesso", ""},
        {"btnNotificacoes", R::PageTab, "Notificações", ""},
        {"btnHorarios", R::PageTab, "Horários", ""},
        {"btnPersonalizar", R::PageTab, "Personalizar", ""},
        {"edtUsuario", R::EditableText, "OAB ou usuário",
         "Número de sua OAB ou seu nome de usuário"},
        {"edtSenha", R::EditableText, "Senha", "Digite a senha de acesso"},
        {"rdbIndividual", R::RadioButton, "Acesso individual (padrão)",
         "Receba avisos sobre suas publicações apenas"},
        {"rdbAvisoCantoInferior", R::RadioButton,
         "Exibir avisos no canto inferior da tela (padrão)",
         "Veja seus avisos numa pequena caixa informativa"},
        {"chkAvisoSemPublicacao", R::CheckBox,
         "Notificar mesmo quando não houver nenhuma publicação",
         "Receba avisos mesmo que você não tenha tido novas publicações"},
        {"edtHorario", R::EditableText, "Digite um horário",
         "Digite o horário em que deseja receber avisos"},
        {"lbxHorarios", R::List, "Horários cadastrados", "Lista dos horários que você cadastrou"},
        {"btnAdicionar", R::Button, "Adicionar horário", "Adicionar o horário à lista"},
        {"rdbVermelho", R::RadioButton, "Vermelho", "Marque para exibir seus avisos com esta cor"},
        {"btnTestar", R::Button, "Testar",
         "Exibe um aviso de exemplo com as configurações que você escolheu"},
        {"lblAbrirSiteQuarix", R::Link, "Clique aqui para abri-la(s) no site.", ""},
        {"pnlDescricao", R::StatusBar, "", ""},
    };
    for (const auto& caso : casos) {
        const Leitura lida = leitura(controle(janela, caso.controle));
        EXPECT_EQ(lida.papel, caso.papel) << caso.controle;
        EXPECT_EQ(lida.nome, caso.nome) << caso.controle;
        EXPECT_EQ(lida.descricao, caso.descricao) << caso.controle;
    }
    // Fields and lists are labelled by their captions; on Linux a list's name is its choice.
    const std::pair<const char*, QString> legendados[] = {
        {"edtUsuario", "OAB ou usuário"},
        {"edtSenha", "Senha"},
        {"cbxUF", "UF"},
        {"rdbIndividual", "Acesso individual (padrão)"},
        {"cbxAvisoVisivelDurante", "Manter na tela durante"},
        {"chkAvisoSemPublicacao", "Notificar mesmo quando não houver nenhuma publicação"},
        {"cbxIntervalo", "Notificar a cada"},
        {"edtHorario", "Digite um horário"},
    };
    for (const auto& [nome, rotulo] : legendados)
        EXPECT_EQ(leitura(controle(janela, nome)).rotulo, rotulo) << nome;
    for (const char* lista : {"cbxUF", "cbxAvisoVisivelDurante", "cbxIntervalo"})
        EXPECT_EQ(leitura(controle(janela, lista)).papel, R::ComboBox) << lista;
    // The passwordEdit state tells assistive tools that the text of the field is masked; the user
    // field must not carry it.
    EXPECT_TRUE(leitura(controle(janela, "edtSenha")).estado.passwordEdit);
    EXPECT_FALSE(leitura(controle(janela, "edtUsuario")).estado.passwordEdit);
}

TEST_F(MainWindowTest, TheTabOfThePageShownReadsAsSelected) {
    mostrar();
    const char* abas[] = {"btnAcesso", "btnNotificacoes", "btnHorarios", "btnPersonalizar"};
    // After each click all four tabs are read, so the test fails both when the new tab is not
    // selected and when the old one still is. btnNotificacoes is left out here, so the press
    // further down leads to a page not shown yet.
    for (const char* clicada : {"btnHorarios", "btnAcesso", "btnPersonalizar"}) {
        controle<FlatImageButton>(janela, clicada)->click();
        for (const char* aba : abas)
            EXPECT_EQ(leitura(controle(janela, aba)).estado.selected, QString(aba) == clicada)
                << clicada << " " << aba;
    }
    // A screen reader's press on a tab asks for its page as a click does.
    QAccessible::queryAccessibleInterface(controle(janela, "btnNotificacoes"))
        ->actionInterface()
        ->doAction(QAccessibleActionInterface::pressAction());
    // The press may take effect through the event loop instead of inside doAction(), so pending
    // events are run before the page is read.
    QCoreApplication::processEvents();
    EXPECT_EQ(controle<QStackedWidget>(janela, "Notebook1")->currentWidget(),
              controle(janela, "frameNotificacoes1"));
}

// Each tray image comes in every size a tray asks for, drawn for that size.
QList<int> ladosDisponiveis(const QIcon& icone) {
    QList<int> lados;
    for (const QSize& tamanho : icone.availableSizes()) {
        // QIcon does not enlarge a picture to meet a request, so a pixmap of exactly the size
        // asked for confirms that this size is there.
        EXPECT_EQ(icone.pixmap(tamanho).size(), tamanho);
        lados << tamanho.width();
    }
    // Sorted so that the result does not depend on the order in which the icon lists its sizes.
    std::sort(lados.begin(), lados.end());
    return lados;
}

TEST_F(MainWindowTest, TheTrayImageFollowsThePendingState) {
    const QIcon normal = controle<QSystemTrayIcon>(janela, "JvTrayIcon")->icon();
    EXPECT_EQ(ladosDisponiveis(normal), (QList<int>{16, 22, 24, 32, 48, 64}));
    janela->marcarPendencia();
    EXPECT_EQ(janela->indiceIconeBandeja(), 1);
    EXPECT_TRUE(controle<QAction>(janela, "Visualizar")->isEnabled());
    const QIcon pendente = controle<QSystemTrayIcon>(janela, "JvTrayIcon")->icon();
    EXPECT_EQ(ladosDisponiveis(pendente), (QList<int>{16, 22, 24, 32, 48, 64}));
    // The two states must differ in their pixels, not merely be two icon objects.
    EXPECT_NE(pendente.pixmap(22).toImage(), normal.pixmap(22).toImage());

    // The panel is shown by hand so that encerrarPendencia() has something to hide; otherwise the
    // last check could pass without it doing anything.
    controle<QWidget>(janela, "pnlDescricao")->show();
    janela->encerrarPendencia();
    EXPECT_EQ(janela->indiceIconeBandeja(), 0);
    // An equal cacheKey means the very same icon was put back, which is a stricter test than
    // comparing pictures.
    EXPECT_EQ(controle<QSystemTrayIcon>(janela, "JvTrayIcon")->icon().cacheKey(),
              normal.cacheKey());
    EXPECT_TRUE(controle<QWidget>(janela, "pnlDescricao")->isHidden());
}

// The libraries the process has loaded so far.
QStringList bibliotecasCarregadas() {
    QStringList caminhos;
    // The C callback cannot capture variables, so the list travels through the void pointer.
    // Returning 0 continues the iteration; any other value would end it. The names are paths,
    // which lets the caller recognise a plugin by its directory.
    dl_iterate_phdr(
        [](dl_phdr_info* info, size_t, void* lista) {
            static_cast<QStringList*>(lista)->append(QString::fromLocal8Bit(info->dlpi_name));
            return 0;
        },
        &caminhos);
    return caminhos;
}

// The tray's pictures are built into the program: creating the window decodes no picture file and
// loads no image plugin, and they are pixel for pixel what the drawings' PNG files showed.
TEST(TrayPictures, AreBuiltInAndAreThoseOfTheDrawings) {
    // The list is taken just before the window is created, so what is new in the second list was
    // loaded by creating it. Libraries already present are skipped.
    const QStringList antes = bibliotecasCarregadas();
    JanelaPrincipal janela([] { return true; });
    for (const QString& biblioteca : bibliotecasCarregadas()) {
        if (antes.contains(biblioteca))
            continue;
        EXPECT_FALSE(biblioteca.contains("/imageformats/")) << biblioteca.toStdString();
        EXPECT_FALSE(biblioteca.contains("/iconengines/")) << biblioteca.toStdString();
    }

    const QIcon normal = controle<QSystemTrayIcon>(&janela, "JvTrayIcon")->icon();
    janela.marcarPendencia();
    const QIcon pendente = controle<QSystemTrayIcon>(&janela, "JvTrayIcon")->icon();
    QTemporaryDir pasta;
    // Two drawings in six sizes: each is rendered to a PNG by the external program and compared
    // with the built-in picture. The icons were copied before and after marcarPendencia(), since
    // the tray holds one at a time.
    for (const auto& [desenho, icone] :
         {std::pair{"bandeja_normal", normal}, {"bandeja_pendente", pendente}}) {
        for (const int lado : {16, 22, 24, 32, 48, 64}) {
            const QString png = pasta.filePath(QString("%1_%2.png").arg(desenho).arg(lado));
            // execute() waits for the program and returns its exit code, or a negative value if it
            // could not start or crashed. Without a picture the comparison would mean nothing, so
            // the test stops there.
            ASSERT_EQ(QProcess::execute(SENTINAX_ICON_RENDER_PATH,
                                        {QString(SENTINAX_RESOURCES_DIR "/%1.svg").arg(desenho),
                                         QString::number(lado), png}),
                      0);
            // QImage comparison also takes the pixel format into account, so the PNG is converted
            // to the premultiplied format expected of the icon's image.
            EXPECT_EQ(icone.pixmap(lado).toImage(),
                      QImage(png).convertToFormat(QImage::Format_ARGB32_Premultiplied))
                << desenho << " " << lado;
        }
    }
}

TEST_F(MainWindowTest, ThePanelLinkLightsUpUnderThePointer) {
    QLabel* link = controle<QLabel>(janela, "lblAbrirSiteQuarix");
    // Enter and leave events are sent straight to the label, so neither a real pointer nor a
    // visible window is needed. Leaving must undo all three effects: colour, underline and cursor.
    QEnterEvent entrada(QPointF(5, 5), QPointF(5, 5), QPointF(5, 5));
    QCoreApplication::sendEvent(link, &entrada);
    EXPECT_EQ(link->palette().color(QPalette::WindowText), QColor(255, 0, 0));
    EXPECT_TRUE(link->font().underline());
    EXPECT_EQ(link->cursor().shape(), Qt::PointingHandCursor);

    QEvent saida(QEvent::Leave);
    QCoreApplication::sendEvent(link, &saida);
    EXPECT_EQ(link->palette().color(QPalette::WindowText), QColor(34, 66, 160));
    EXPECT_FALSE(link->font().underline());
    EXPECT_EQ(link->cursor().shape(), Qt::ArrowCursor);
}

TEST_F(MainWindowTest, TheScheduleButtonsAndChoiceRunTheWindowsHandlers) {
    auto* intervalo = controle<QComboBox>(janela, "cbxIntervalo");
    auto* horario = controle<QLineEdit>(janela, "edtHorario");
    intervalo->setCurrentIndex(5);
    Q_EMIT intervalo->activated(5);
    EXPECT_TRUE(horario->isEnabled());
    EXPECT_TRUE(controle<QTimer>(cliente.get(), "Horarios")->isActive());

    // Stopped by hand so that finding it active after the click proves that adding a time starts
    // it.
    controle<QTimer>(cliente.get(), "Horarios")->stop();
    horario->setText("08:30");
    controle<FlatImageButton>(janela, "btnAdicionar")->click();
    EXPECT_EQ(controle<QListWidget>(janela, "lbxHorarios")->count(), 1);
    EXPECT_TRUE(controle<QTimer>(cliente.get(), "Horarios")->isActive());
    // A refused time is told by the client's boxes.
    horario->setText("08:30");
    controle<FlatImageButton>(janela, "btnAdicionar")->click();
    ASSERT_FALSE(caixas.titles().isEmpty());
    EXPECT_EQ(caixas.titles().last(), "O horário informado já existe na lista!");

    // The first entry goes back from fixed times to an interval: one timer takes over from the
    // other and the time field is disabled. As above, activated() has to be emitted by hand.
    intervalo->setCurrentIndex(0);
    Q_EMIT intervalo->activated(0);
    EXPECT_FALSE(controle<QTimer>(cliente.get(), "Horarios")->isActive());
    EXPECT_TRUE(controle<QTimer>(cliente.get(), "Intervalo")->isActive());
    EXPECT_FALSE(horario->isEnabled());
}

TEST_F(MainWindowTest, SairEndsTheApplicationWithoutAskingOrSaving) {
    const std::string antes = lerArquivo(settingsFilePath());
    const qsizetype vistas = caixas.seen().size();
    // An unsaved change is made on purpose: closing the window would ask about it, while this
    // action must neither open a box nor touch the file.
    controle<QCheckBox>(janela, "chkAvisoSemPublicacao")->toggle();

    controle<QAction>(janela, "Sair")->trigger();

    // Checks that the end was requested without letting the application carry it out, so the
    // remaining tests can still run.
    EXPECT_TRUE(endRequestPending());
    EXPECT_EQ(caixas.seen().size(), vistas);
    EXPECT_EQ(lerArquivo(settingsFilePath()), antes);
}

// The offscreen desktop, like some real ones, has no notification area.
class SemBandejaTest : public CheckWindowFixture {
protected:
    SemBandejaTest() {
        // The function reads the member through this at each call, so changing bandeja later
        // changes the answer the window gets. The member already has its false value here, because
        // member initialisers run before the constructor's body.
        createWindow({}, [this] { return bandeja; });
    }
    // Simulates a tray that appears after the start. The flag is set first, then the window's
    // waiting timer is cut to 0 ms so that processEvents() delivers its timeout at once instead of
    // after the usual delay.
    void bandejaAparece() {
        bandeja = true;
        auto* espera = janela->findChild<QTimer*>("esperaBandeja");
        ASSERT_NE(espera, nullptr);
        espera->setInterval(0);
        QCoreApplication::processEvents();
    }

    bool bandeja = false;
};

TEST_F(SemBandejaTest, StaysReachableInItsWindowAndSaysWhy) {
    EXPECT_FALSE(janela->isMinimized());
    EXPECT_FALSE(controle<QWidget>(janela, "pnlDescricao")->isHidden());
    EXPECT_EQ(controle<QLabel>(janela, "lblPubNaoVisualizadas")->text(),
              JanelaPrincipal::avisoSemBandeja);
    // The panel shows a notice here and not publications, so the link that opens them has to stay
    // hidden.
    EXPECT_TRUE(controle<QLabel>(janela, "lblAbrirSiteQuarix")->isHidden());

    janela->show();
    // Without a tray, a hidden window could not be brought back, so closing minimises it. Qt still
    // counts a minimised window as visible, which is why both checks hold together.
    janela->close();
    EXPECT_TRUE(janela->isVisible());
    EXPECT_TRUE(janela->isMinimized());
}

TEST_F(SemBandejaTest, WithdrawsIntoTheTrayOnceOneAppears) {
    janela->show();
    bandejaAparece();

    EXPECT_FALSE(janela->isVisible());
    EXPECT_TRUE(controle<QWidget>(janela, "pnlDescricao")->isHidden());
    // Once a tray has been found there is nothing left to wait for, so the timer must be stopped.
    // From then on closing hides the window, as it does after a start with a tray.
    EXPECT_FALSE(janela->findChild<QTimer*>("esperaBandeja")->isActive());
    controle<QAction>(janela, "Restaurar")->trigger();
    janela->close();
    EXPECT_FALSE(janela->isVisible());
}

} // namespace
