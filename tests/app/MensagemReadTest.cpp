/*
 * Runs checks against a test server and compares what the main window, the tray, the alerts, the
 * message boxes and the browser show afterwards. A test prepares the server's answer first, then
 * the page's controls or the stored settings, and calls verificar(); tela() takes a snapshot that
 * can be compared as a whole before and after. Page controls decide how a result is shown, while
 * the account sent to the service comes from the stored settings. Alerts stay open between checks,
 * so tests that check more than once call closeAlerts() to keep the counts meaningful.
 */
#include "account/ui/PaginaAcesso.h"
#include "appearance/ui/PaginaNotificacoes.h"
#include "check/LinkSite.h"
#include "schedule/Agendador.h"
#include "settings/SenhaArmazenada.h"
#include "support/Controles.h"
#include "support/PastasDeTeste.h"
#include "support/ui/CheckWindowFixture.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QTest>
#include <QTimer>

namespace {

const QString kContagem = "Você possui 3 publicações não visualizadas.";
const QString kData = "Última em 03/09/2009, às 14:25:00.";
// The service sends both texts as one string. The bar and the one character after it, here a
// space, belong to neither label.
const std::string kMensagem = (kContagem + "| " + kData).toStdString();
const QString kFalhaConexao = "Problema na conexão|Erro ao conectar com o servidor";

// What the user sees of the last check, to tell whether a check changed anything.
struct Tela {
    bool painelVisivel;
    QString contagem;
    QString data;
    bool linkVisivel;
    int iconeBandeja;
    bool visualizarHabilitado;

    // The defaulted comparison covers every field, so a field added to Tela is compared at once,
    // but tela() must then fill it in the same position.
    bool operator==(const Tela&) const = default;
};

class MensagemReadTest : public CheckWindowFixture {
protected:
    MensagemReadTest() { createWindow(); }

    // isHidden() asks about the widget's own flag. isVisible() would also be false for a label
    // whose panel is hidden, and the link's state could then not be told apart from the panel's.
    Tela tela() const {
        return {!controle<QWidget>(janela, "pnlDescricao")->isHidden(),
                controle<QLabel>(janela, "lblPubNaoVisualizadas")->text(),
                controle<QLabel>(janela, "lblDataPub")->text(),
                !controle<QLabel>(janela, "lblAbrirSiteQuarix")->isHidden(),
                janela->indiceIconeBandeja(),
                controle<QAction>(janela, "Visualizar")->isEnabled()};
    }

    void modoNavegador(bool navegador) {
        (navegador ? controle<QRadioButton>(janela, "rdbAbrirPubNavegador")
                   : controle<QRadioButton>(janela, "rdbAvisoCantoInferior"))
            ->setChecked(true);
    }
    void avisarSemPublicacao(bool avisar) {
        controle<QCheckBox>(janela, "chkAvisoSemPublicacao")->setChecked(avisar);
    }
};

// One row of the result table. nome becomes part of the test's name, so it must be unique and hold
// only letters, digits or underscores, as GoogleTest requires.
struct CasoCodigo {
    std::string nome;
    std::string codigo;
    bool avisarSemPublicacao;
    bool navegador;
};

class CodigoTest : public MensagemReadTest, public ::testing::WithParamInterface<CasoCodigo> {};

TEST_P(CodigoTest, TheResultCodeAndTheNotificationsPageDecideWhatIsShown) {
    const CasoCodigo& caso = GetParam();
    const Tela antes = tela();
    answer(caso.codigo, kMensagem);
    avisarSemPublicacao(caso.avisarSemPublicacao);
    modoNavegador(caso.navegador);

    verificar();

    // Only code "02" can be silenced, and only while the notify box is off. "03" and the empty
    // code are shown in either case, but without the link, which belongs to "01" alone.
    const bool exibido = caso.avisarSemPublicacao || caso.codigo != "02";
    const bool comLink = caso.codigo == "01";
    const Tela depois = tela();
    // Holds in browser mode too: the panel is hidden again there, yet the link keeps its own flag
    // for code "01".
    EXPECT_EQ(depois.linkVisivel, comLink);
    EXPECT_EQ(depois.contagem, exibido ? kContagem : antes.contagem);
    EXPECT_EQ(depois.data, exibido ? kData : antes.data);
    if (exibido) {
        // The link stands 5 pixels to the right of the count label, whose width changes with the
        // text, so its place has to be worked out anew for each message that is shown.
        EXPECT_EQ(controle<QLabel>(janela, "lblAbrirSiteQuarix")->x(),
                  controle<QLabel>(janela, "lblPubNaoVisualizadas")->x() +
                      controle<QLabel>(janela, "lblPubNaoVisualizadas")->width() + 5);
    }

    // Opening the site ends the pending state and hides the panel again.
    const bool abriuSite = exibido && caso.navegador;
    // In browser mode any result that is shown opens the site, not just "01": "02" with the notify
    // box on gives one address, "02" with it off gives none.
    EXPECT_EQ(openedUrls.size(), abriuSite ? 1 : 0);
    EXPECT_EQ(depois.painelVisivel, exibido && !abriuSite);

    const QList<JanelaAlerta*> alertas = visibleAlerts();
    // The alert and the browser exclude each other. This is an ASSERT because alertas[0] is read
    // below.
    ASSERT_EQ(alertas.size(), exibido && !caso.navegador ? 1 : 0);
    // The pending state needs both waiting publications and an alert. "03" raises an alert without
    // becoming pending, and "01" in browser mode is already dealt with by the opened site.
    const bool pendente = comLink && !alertas.isEmpty();
    if (!alertas.isEmpty()) {
        EXPECT_EQ(controle<QLabel>(alertas[0], "lblMensagem")->text(), kContagem);
        // 10 seconds is the display time in force when the test leaves the page's choice alone.
        EXPECT_EQ(controle<QTimer>(alertas[0], "Timer")->interval(), 10000);
        EXPECT_EQ(!controle(alertas[0], "lblLink")->isHidden(), comLink);
    }
    EXPECT_EQ(depois.iconeBandeja, pendente ? 1 : 0);
    EXPECT_EQ(depois.visualizarHabilitado, pendente);
    EXPECT_TRUE(caixas.seen().isEmpty());
    EXPECT_EQ(checks(), 1);
}

// Codes "01" and "02" run through all four combinations of notify box and display mode. The empty
// code has a single row, which expects the same as "03": texts and alert shown, no link and
// nothing pending.
INSTANTIATE_TEST_SUITE_P(
    Resultados, CodigoTest,
    ::testing::Values(CasoCodigo{"Waiting", "01", false, false},
                      CasoCodigo{"WaitingNotifyAnyway", "01", true, false},
                      CasoCodigo{"WaitingBrowser", "01", false, true},
                      CasoCodigo{"WaitingNotifyAnywayBrowser", "01", true, true},
                      CasoCodigo{"NothingNew", "02", false, false},
                      CasoCodigo{"NothingNewNotifyAnyway", "02", true, false},
                      CasoCodigo{"NothingNewBrowser", "02", false, true},
                      CasoCodigo{"NothingNewNotifyAnywayBrowser", "02", true, true},
                      CasoCodigo{"OtherCode", "03", false, false},
                      CasoCodigo{"OtherCodeNotifyAnyway", "03", true, false},
                      CasoCodigo{"OtherCodeBrowser", "03", false, true},
                      CasoCodigo{"EmptyCode", "", false, false}),
    [](const auto& info) { return info.param.nome; });

TEST_F(MensagemReadTest, NothingNewKeepsTheEarlierTextsButHidesTheLink) {
    answer("01", kMensagem);
    verificar();
    // Closed here so that an alert found after the second check could only come from that check.
    closeAlerts();
    const Tela antes = tela();
    ASSERT_TRUE(antes.painelVisivel);
    ASSERT_TRUE(antes.linkVisivel);

    answer("02", "Nenhuma publicação nova.| Consultado agora.");
    verificar();

    // The expectation is a copy of the earlier screen with one field changed, so the panel, both
    // texts, the pending tray icon and the enabled Visualizar must all survive an unannounced
    // "02".
    Tela esperada = antes;
    esperada.linkVisivel = false;
    EXPECT_EQ(tela(), esperada);
    EXPECT_TRUE(visibleAlerts().isEmpty());
}

TEST_F(MensagemReadTest, ThePanelAndTheAlertShowTheSplitMessage) {
    struct Caso {
        std::string mensagem;
        QString contagem, data;
    };
    // The count is the text before the bar, and the date starts two characters after the bar's
    // place, counted from 1. In "|xData" the bar is at 1, so the date starts at character 3,
    // "Data". In "a|b" the start lies past the end, which gives an empty date. Without a bar the
    // place counts as 0: "Sem barra" has no count, and its date starts at character 2, "em barra".
    const Caso casos[] = {
        {kMensagem, kContagem, kData}, {"a|b", "a", ""}, {"Sem barra", "", "em barra"},
        {"|xData", "", "Data"},        {"", "", ""},
    };
    for (const Caso& caso : casos) {
        answer("01", caso.mensagem);
        verificar();
        EXPECT_EQ(controle<QLabel>(janela, "lblPubNaoVisualizadas")->text(), caso.contagem)
            << caso.mensagem;
        EXPECT_EQ(controle<QLabel>(janela, "lblDataPub")->text(), caso.data) << caso.mensagem;
        EXPECT_EQ(controle<QLabel>(janela, "lblAbrirSiteQuarix")->x(),
                  controle<QLabel>(janela, "lblPubNaoVisualizadas")->x() +
                      controle<QLabel>(janela, "lblPubNaoVisualizadas")->width() + 5)
            << caso.mensagem;
        const QList<JanelaAlerta*> alertas = visibleAlerts();
        ASSERT_EQ(alertas.size(), 1) << caso.mensagem;
        EXPECT_EQ(controle<QLabel>(alertas[0], "lblMensagem")->text(), caso.contagem)
            << caso.mensagem;
        // The next round expects exactly one alert, so this round's must go first.
        closeAlerts();
    }
}

TEST_F(MensagemReadTest, TheLinkFitsItsTextAndFollowsTheWidthOfTheCountText) {
    answer("01", "Curta|.x");
    verificar();
    EXPECT_EQ(controle<QLabel>(janela, "lblAbrirSiteQuarix")->size(),
              controle<QLabel>(janela, "lblAbrirSiteQuarix")->sizeHint());
    // Kept as a number before the second answer, because the label itself moves when the longer
    // count text arrives.
    const int curto = controle<QLabel>(janela, "lblAbrirSiteQuarix")->x();
    answer("01", "Você possui 10.000 publicações não visualizadas nesta conta.|.x");
    verificar();
    EXPECT_GT(controle<QLabel>(janela, "lblAbrirSiteQuarix")->x(), curto);
}

TEST_F(MensagemReadTest, TheDisplayTimeOfThePageSetsTheAlertsLife) {
    answer("01", kMensagem);
    controle<QComboBox>(janela, "cbxAvisoVisivelDurante")->setCurrentText("15");
    verificar();
    const QList<JanelaAlerta*> alertas = visibleAlerts();
    ASSERT_EQ(alertas.size(), 1);
    // The page's choice is in seconds and the timer's interval in milliseconds: "15" gives 15000.
    EXPECT_EQ(controle<QTimer>(alertas[0], "Timer")->interval(), 15000);
}

TEST_F(MensagemReadTest, FailuresNoRecordAndAnUnusableDisplayTimeChangeNothing) {
    answer("01", kMensagem);
    verificar();
    closeAlerts();
    const Tela antes = tela();
    // The baseline is a full pending screen, with every flag set and both texts filled. From an
    // empty screen, a case that wrongly cleared something could pass unnoticed.
    ASSERT_EQ(antes, (Tela{true, kContagem, kData, true, 1, true}));

    struct Caso {
        const char* nome;
        std::function<void()> preparar;
        // The boxes this case alone must add, each as title and text joined by a bar; an empty
        // list means the check ends silently.
        QStringList caixas;
    };
    const Caso casos[] = {
        {"HTTP 404", [this] { answerWithStatus(404); }, {kFalhaConexao}},
        {"SOAP fault", [this] { answerFault(); }, {kFalhaConexao}},
        {"no record", [this] { answerWithoutRecord(); }, {}},
        {"no display time",
         [this] {
             // The code and texts differ from the baseline, so the screen would visibly change if
             // this answer were shown. With index -1 the list has no choice, and that alone must
             // stop the display. Nothing selects an entry again afterwards, so the next case runs
             // with no choice as well.
             answer("03", "Outra|.coisa");
             controle<QComboBox>(janela, "cbxAvisoVisivelDurante")->setCurrentIndex(-1);
         },
         {}},
        // Last: the server then breaks every connection.
        {"connection lost",
         [this] { servidor.respondTruncated(200, "<SOAP-ENV:", 4096); },
         {kFalhaConexao}},
    };
    for (const Caso& caso : casos) {
        // caixas keeps collecting over all cases; mid(vistas) below cuts off the boxes of the
        // earlier ones.
        const qsizetype vistas = caixas.seen().size();
        caso.preparar();
        verificar();
        EXPECT_EQ(caixas.seen().mid(vistas), caso.caixas) << caso.nome;
        EXPECT_EQ(tela(), antes) << caso.nome;
        EXPECT_TRUE(visibleAlerts().isEmpty()) << caso.nome;
        EXPECT_TRUE(openedUrls.isEmpty()) << caso.nome;
    }
    // The first check plus one for each of the five cases: the failures happen after the request
    // has reached the server, not in place of it.
    EXPECT_EQ(checks(), 1 + 5);
}

TEST_F(MensagemReadTest, TheServiceHearsTheSavedAccountAndTheSavedNotifyChoice) {
    answer("02", "Nada|.novo");
    avisarSemPublicacao(true);
    // Typed on the page but not saved. The requests below must still carry 123456 and segredo.
    controle<QLineEdit>(janela, "edtUsuario")->setText("NA PAGINA");
    controle<QLineEdit>(janela, "edtSenha")->setText("outra");
    verificar();
    ASSERT_EQ(visibleAlerts().size(), 1) << "the page's box decides whether to notify";
    closeAlerts();

    // Now the stored choice and the page's box are swapped. The first check had the box on and
    // sent "0", which raised an alert; this one has the box off and sends "1", and no alert comes.
    // The stored value therefore only goes to the service, while the box decides the alert.
    changeStoredSetting("Aviso", "SemPub", "1");
    changeStoredSetting("Acesso", "Login", "OUTRO");
    avisarSemPublicacao(false);
    verificar();
    EXPECT_TRUE(visibleAlerts().isEmpty());

    const std::vector<RecordedRequest> pedidos = checkRequests();
    ASSERT_EQ(pedidos.size(), 2u);
    // These values are the same in both requests; only the user and the notify choice change
    // between them.
    const std::pair<const char*, std::string> esperados[] = {
        {"Plano", "7"}, {"Senha", "segredo"}, {"Uf", "SP"}, {"TipoLogin", "2"}};
    for (const RecordedRequest& pedido : pedidos)
        for (const auto& [nome, valor] : esperados)
            EXPECT_EQ(parameter(pedido, nome), valor) << nome;
    EXPECT_EQ(parameter(pedidos[0], "Usuario"), "123456");
    EXPECT_EQ(parameter(pedidos[0], "mostrarNenhuma"), "0");
    EXPECT_EQ(parameter(pedidos[1], "Usuario"), "OUTRO");
    EXPECT_EQ(parameter(pedidos[1], "mostrarNenhuma"), "1");
}

TEST_F(MensagemReadTest, AMissingAccountIsSentEmpty) {
    IniFile arquivo(settingsFilePath());
    for (const char* chave : {"Plano", "Login", "Senha", "UF", "Tipo"})
        arquivo.remove("Acesso", chave);
    arquivo.remove("Aviso", "SemPub");
    // The keys were removed through a separate IniFile, so the client has to load its settings
    // again before the check.
    cliente->arquivoConfiguracoes().carregar();
    answerWithoutRecord();

    verificar();

    ASSERT_EQ(checks(), 1);
    for (const char* nome : {"Plano", "Usuario", "Senha", "Uf", "TipoLogin", "mostrarNenhuma"})
        EXPECT_EQ(parameter(checkRequests()[0], nome), "") << nome;
}

// The stored password cannot be read (the keyring was locked after the start): the check tells
// the user and asks the service nothing.
TEST_F(MensagemReadTest, APasswordTheKeyringCannotOpenIsNeverSent) {
    answer("01", kMensagem);
    // Stands for a stored password that cannot be opened. It is set before the snapshot, so the
    // comparison at the end covers the check alone.
    changeStoredSetting("Acesso", "Senha", "v2:" + std::string(60, 'A'));
    const Tela antes = tela();
    const qsizetype vistas = caixas.seen().size();

    verificar();

    EXPECT_EQ(checks(), 0);
    ASSERT_EQ(caixas.seen().size(), vistas + 1);
    EXPECT_TRUE(caixas.seen().last().startsWith("Chaveiro bloqueado|"));
    EXPECT_TRUE(visibleAlerts().isEmpty());
    EXPECT_EQ(tela(), antes);
}

// A click on the alert opens the site for the stored account and ends the pending state; when the
// keyring no longer opens the password, the user is told and nothing is opened.
TEST_F(MensagemReadTest, AClickOnTheAlertOpensTheSiteForTheStoredAccount) {
    for (const bool legivel : {true, false}) {
        answer("01", kMensagem);
        // Each round starts from a password that opens. With one that does not, the check would
        // send nothing and there would be no alert to click.
        changeStoredSetting("Acesso", "Senha", senhaParaArquivo("segredo", pastaDaChave()));
        verificar();
        const QList<JanelaAlerta*> alertas = visibleAlerts();
        ASSERT_EQ(alertas.size(), 1);
        ASSERT_EQ(tela().iconeBandeja, 1);
        // Changed only after the alert is up: the password is needed again at the click, not just
        // at the check.
        if (!legivel)
            changeStoredSetting("Acesso", "Senha", "v2:" + std::string(60, 'A'));
        const qsizetype vistas = caixas.seen().size();
        openedUrls.clear();

        QTest::mouseClick(controle(alertas[0], "lblLink"), Qt::LeftButton, {}, QPoint(100, 60));

        if (legivel) {
            ASSERT_EQ(openedUrls.size(), 1);
            // The stored account, which no field was edited to replace, must form the end of the
            // address.
            const std::string credenciais = codificarCredenciais("", "123456", "SP", "segredo");
            EXPECT_TRUE(openedUrls[0].toString().toStdString().ends_with(credenciais));
            EXPECT_EQ(tela().iconeBandeja, 0);
            EXPECT_EQ(caixas.seen().size(), vistas);
        } else {
            EXPECT_TRUE(openedUrls.isEmpty());
            // Nothing was opened, so the publications are still waiting and the icon must stay
            // pending.
            EXPECT_EQ(tela().iconeBandeja, 1);
            ASSERT_EQ(caixas.seen().size(), vistas + 1);
            EXPECT_TRUE(caixas.seen().last().startsWith("Chaveiro bloqueado|"));
        }
        closeAlerts();
    }
}

// A timer may start a check while an earlier check's message is on the screen: both run, each
// with its own box, and the inner box closes first.
TEST_F(MensagemReadTest, ACheckStartedWhileAnotherCheckShowsItsMessageGetsItsOwnBox) {
    answerWithStatus(404);
    int caixasAbertasAoMesmoTempo = 0;
    // The zero timer fires only after this handler has returned, from the event loop that runs
    // while the first box is open. Calling avisarIntervalo() here directly would run the second
    // check inside the handler instead.
    caixas.onNextBox([this](QWidget*) {
        QTimer::singleShot(0, janela,
                           [this] { cliente->findChild<Agendador*>()->avisarIntervalo(); });
    });
    // Runs for the second check's box. Each visible message box adds 1 to the count, so 2 means
    // that the outer box is still open. Closing the inner one by its button lets the second check
    // end and hands control back to the outer one.
    caixas.onNextBox([&](QWidget* interna) {
        for (QWidget* janelaAberta : QApplication::topLevelWidgets())
            caixasAbertasAoMesmoTempo +=
                janelaAberta->isVisible() && janelaAberta->objectName() == "TfrmCaixaMensagem";
        interna->findChild<QAbstractButton*>("btnFechar")->click();
    });

    verificar();

    EXPECT_EQ(caixasAbertasAoMesmoTempo, 2);
    EXPECT_EQ(checks(), 2);
    // The outer box is seen again once the inner one has gone, and closed.
    EXPECT_EQ(caixas.seen(), (QStringList{kFalhaConexao, kFalhaConexao, kFalhaConexao}));
    // No box may be left modal, as it would block input to the main window.
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

} // namespace
