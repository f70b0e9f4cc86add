/*
 * Drives the alert window through the main window's fixture and checks when a notification shows
 * an alert, opens the site or does nothing. Further tests cover the alert's look, its entrance
 * effects, its clicks and its end. Tests that need the window itself get it from criar, which
 * compares the visible alerts before and after the call. A closed alert is deleted later, so a
 * test must run freeClosed before it looks for a null QPointer.
 */
#include "check/LinkSite.h"
#include "check/RegrasAlerta.h"
#include "platform/widgets/FlatImageButton.h"
#include "support/CheckWindowFixture.h"

#include <QAction>
#include <QLabel>
#include <QPointer>
#include <QPropertyAnimation>
#include <QScreen>
#include <QTest>
#include <QTimer>

namespace {

const QString kTexto = "Você possui 3 publicações não visualizadas.";

class TfrmCaixaAlertaTest : public CheckWindowFixture {
protected:
    TfrmCaixaAlertaTest() {
        createWindow();
        IniFile(settingsFilePath()).write("Acesso", "UrlLogin", "https://site.example/%s/");
    }

    // The alert of one notification, or null when none appeared.
    TfrmCaixaAlerta* criar(const QString& cor, std::uint32_t efeito, bool mostrarLink,
                           int duracao = 10000) {
        // The new alert is told apart by not being in this earlier list, so alerts still open from
        // a previous call do no harm. The fade and roll test relies on this, as its first alert is
        // still open when it asks for the second.
        const QList<TfrmCaixaAlerta*> antes = visibleAlerts();
        TfrmCaixaAlerta::Criar(kTexto, cor, "123456", "segredo", "SP", duracao, efeito, false,
                               false, mostrarLink, false);
        for (TfrmCaixaAlerta* alerta : visibleAlerts())
            if (!antes.contains(alerta))
                return alerta;
        return nullptr;
    }

    static void freeClosed() {
        // Qt deletes an object given to deleteLater only from a running event loop, and
        // processEvents alone may leave it alive. Sending the DeferredDelete events by hand, with
        // null for every receiver, makes the deletion happen here.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
};

// The four flags are what Criar is given; the three numbers are what must be seen afterwards.
struct CasoExibicao {
    const char* nome;
    bool semPublicacao;
    bool avisarSemPublicacao;
    bool mostrarLink;
    bool navegador;
    int alertas;
    int sitesAbertos;
    int iconeBandeja;
};

class ExibicaoTest : public TfrmCaixaAlertaTest,
                     public ::testing::WithParamInterface<CasoExibicao> {};

TEST_P(ExibicaoTest, ShowsAnAlertOpensTheSiteOrDoesNothing) {
    const CasoExibicao& caso = GetParam();
    TfrmCaixaAlerta::Criar(kTexto, "Verde", "123456", "segredo", "SP", 10000, 0x8,
                           caso.semPublicacao, caso.avisarSemPublicacao, caso.mostrarLink,
                           caso.navegador);

    EXPECT_EQ(visibleAlerts().size(), caso.alertas);
    EXPECT_EQ(openedUrls.size(), caso.sitesAbertos);
    EXPECT_EQ(janela->IndiceIconeBandeja(), caso.iconeBandeja);
    // Visualizar follows the tray icon: enabled at index 1, disabled at index 0.
    EXPECT_EQ(janela->Visualizar->isEnabled(), caso.iconeBandeja == 1);
}

// Nothing new and not wanted gives neither alert nor site, with or without the browser. Otherwise
// exactly one of the two appears: navegador decides which. Only the first row, an alert with its
// link, moves the tray icon to 1; the same publications sent to the browser leave it at 0.
INSTANTIATE_TEST_SUITE_P(
    Casos, ExibicaoTest,
    ::testing::Values(CasoExibicao{"PublicationsWithLink", false, false, true, false, 1, 0, 1},
                      CasoExibicao{"OtherCodeWithoutLink", false, false, false, false, 1, 0, 0},
                      CasoExibicao{"NothingNewNotWanted", true, false, false, false, 0, 0, 0},
                      CasoExibicao{"NothingNewWanted", true, true, false, false, 1, 0, 0},
                      CasoExibicao{"BrowserOpensTheSite", false, false, true, true, 0, 1, 0},
                      CasoExibicao{"BrowserNothingNewNotWanted", true, false, false, true, 0, 0, 0},
                      CasoExibicao{"BrowserNothingNewWanted", true, true, false, true, 0, 1, 0}),
    [](const auto& info) { return std::string(info.param.nome); });

TEST_F(TfrmCaixaAlertaTest, BrowserModeOpensTheSiteWithTheGivenAccount) {
    TfrmCaixaAlerta::Criar(kTexto, "Verde", "123456", "segredo", "SP", 10000, 0x8, false, false,
                           true, true);

    ASSERT_EQ(openedUrls.size(), 1);
    const std::string credentials = CodificarCredenciais("", "123456", "SP", "segredo");
    // Only the tail of the link is compared, so the test does not depend on the address before the
    // credentials.
    const std::string link = openedUrls[0].toString().toStdString();
    EXPECT_EQ(link.substr(link.size() - credentials.size()), credentials);
}

TEST_F(TfrmCaixaAlertaTest, AppearsAboveTheTaskbarWithItsTextWithoutTakingTheFocus) {
    // 15000 differs from criar's default of 10000, so the interval checked below can only come
    // from this argument.
    TfrmCaixaAlerta* alerta = criar("Azul", 0x8, true, 15000);
    ASSERT_NE(alerta, nullptr);

    const QScreen* tela = QGuiApplication::primaryScreen();
    EXPECT_EQ(alerta->pos(), PosicaoAlerta(tela->geometry(), tela->availableGeometry()));
    EXPECT_EQ(alerta->size(), QSize(302, 107));
    EXPECT_EQ(alerta->lblMensagem->text(), kTexto);
    EXPECT_TRUE(alerta->lblMensagem->wordWrap());
    EXPECT_TRUE(alerta->lblLink->isVisible());
    const Qt::WindowFlags flags = alerta->windowFlags();
    EXPECT_TRUE(flags.testFlag(Qt::WindowStaysOnTopHint));
    EXPECT_TRUE(flags.testFlag(Qt::FramelessWindowHint));
    EXPECT_TRUE(flags.testFlag(Qt::WindowDoesNotAcceptFocus));
    EXPECT_TRUE(alerta->testAttribute(Qt::WA_ShowWithoutActivating));
    EXPECT_NE(QApplication::activeWindow(), alerta);
    EXPECT_TRUE(alerta->Timer->isActive());
    EXPECT_TRUE(alerta->Timer->isSingleShot());
    EXPECT_EQ(alerta->Timer->interval(), 15000);
}

TEST_F(TfrmCaixaAlertaTest, FadesInOverTwoSecondsAndRollsInOverOne) {
    TfrmCaixaAlerta* fading = criar("Preto", 0x80000, false);
    ASSERT_NE(fading, nullptr);
    const auto* fade = fading->findChild<QPropertyAnimation*>();
    ASSERT_NE(fade, nullptr);
    EXPECT_EQ(fade->propertyName(), "windowOpacity");
    EXPECT_EQ(fade->duration(), 2000);
    // Read straight after creation, well before the two seconds are over, so the fade must still
    // be under way.
    EXPECT_LT(fading->windowOpacity(), 1.0);

    TfrmCaixaAlerta* rolling = criar("Preto", 0x8, false);
    ASSERT_NE(rolling, nullptr);
    const auto* roll = rolling->findChild<QVariantAnimation*>();
    ASSERT_NE(roll, nullptr);
    EXPECT_EQ(roll->duration(), 1000);
    const QRect shown = rolling->mask().boundingRect();
    // Qt gives an empty region for a window without a mask, which would mean the whole alert
    // already shows.
    EXPECT_FALSE(shown.isEmpty());
    EXPECT_LT(shown.height(), 107);
    // QRect's bottom is top + height - 1, so 106 is the last row of a window 107 high. The strip
    // that shows is held to the lower edge and grows upwards: at 10 rows it would cover 97 to 106.
    EXPECT_EQ(shown.bottom(), 106);
}

// fundo names the one picture that must show; an empty text means that none may.
struct CasoCor {
    const char* nome;
    const char* cor;
    const char* fundo;
};

class AplicarCorTest : public ::testing::TestWithParam<CasoCor> {};

TEST_P(AplicarCorTest, ShowsExactlyThePictureOfTheNamedColour) {
    TfrmCaixaAlerta alerta;
    // Red goes first so that a picture is already showing. A colour that is not known must then
    // hide it as well, instead of leaving the old one in place.
    alerta.AplicarCor("Vermelho");
    alerta.AplicarCor(GetParam().cor);

    for (const char* nome : {"imgFundoAzul", "imgFundoVermelho", "imgFundoAmarelo", "imgFundoVerde",
                             "imgFundoPreto", "imgFundoLilas"}) {
        const auto* fundo = alerta.findChild<QWidget*>(nome);
        ASSERT_NE(fundo, nullptr) << nome;
        const bool escolhido = QString(nome) == GetParam().fundo;
        // The alert itself is not shown in this test, so isVisible would be false for every
        // picture. isHidden tells only whether the picture itself was hidden.
        EXPECT_EQ(!fundo->isHidden(), escolhido) << nome;
        if (escolhido) {
            EXPECT_EQ(fundo->geometry(), QRect(0, 0, 302, 107));
        }
    }
}

// Names match exactly: an accent, a lower-case initial or an empty text selects no picture.
INSTANTIATE_TEST_SUITE_P(Cores, AplicarCorTest,
                         ::testing::Values(CasoCor{"Azul", "Azul", "imgFundoAzul"},
                                           CasoCor{"Vermelho", "Vermelho", "imgFundoVermelho"},
                                           CasoCor{"Amarelo", "Amarelo", "imgFundoAmarelo"},
                                           CasoCor{"Verde", "Verde", "imgFundoVerde"},
                                           CasoCor{"Preto", "Preto", "imgFundoPreto"},
                                           CasoCor{"Lilas", "Lilas", "imgFundoLilas"},
                                           CasoCor{"LilasWithAccent", "Lilás", ""},
                                           CasoCor{"LowerCase", "azul", ""},
                                           CasoCor{"Empty", "", ""}),
                         [](const auto& info) { return std::string(info.param.nome); });

TEST_F(TfrmCaixaAlertaTest, ClosingByItsButtonFreesTheAlertAndItsTimer) {
    TfrmCaixaAlerta* alerta = criar("Verde", 0x8, true);
    ASSERT_NE(alerta, nullptr);
    // A QPointer turns null when its object is destroyed, so both can be checked after the
    // deletion without touching freed memory.
    QPointer<TfrmCaixaAlerta> vivo(alerta);
    QPointer<QTimer> timer(alerta->Timer);

    QTest::mouseClick(alerta->btnFechar, Qt::LeftButton);
    freeClosed();

    EXPECT_TRUE(vivo.isNull());
    EXPECT_TRUE(timer.isNull());
    // The click on the button must not also count as a click on the alert, which has its link
    // here.
    EXPECT_TRUE(openedUrls.isEmpty());
}

TEST_F(TfrmCaixaAlertaTest, ClosesAndFreesItselfWhenItsTimeIsUp) {
    // A timer of 0 ms fires on the next pass of the event loop. The alert is therefore still there
    // when criar returns, and one processEvents is enough to close it.
    QPointer<TfrmCaixaAlerta> vivo(criar("Verde", 0x8, false, 0));
    ASSERT_FALSE(vivo.isNull());

    QCoreApplication::processEvents();
    freeClosed();

    EXPECT_TRUE(vivo.isNull());
}

TEST_F(TfrmCaixaAlertaTest, AClickOpensTheSiteWithItsOwnAccountAndLeavesVisualizarEnabled) {
    TfrmCaixaAlerta* alerta = criar("Verde", 0x8, true);
    ASSERT_NE(alerta, nullptr);
    // Creating an alert with its link enabled Visualizar; the click must leave it so.
    ASSERT_TRUE(janela->Visualizar->isEnabled());

    QTest::mouseClick(alerta->lblLink, Qt::LeftButton, {}, QPoint(100, 60));

    ASSERT_EQ(openedUrls.size(), 1);
    const std::string credentials = CodificarCredenciais("", "123456", "SP", "segredo");
    const std::string link = openedUrls[0].toString().toStdString();
    EXPECT_EQ(link.substr(link.size() - credentials.size()), credentials);
    EXPECT_TRUE(janela->Visualizar->isEnabled());
    // Here the icon and Visualizar part ways: the click puts the icon back to 0 while the action
    // stays enabled.
    EXPECT_EQ(janela->IndiceIconeBandeja(), 0);
    // Opening the site does not close the alert.
    EXPECT_TRUE(alerta->isVisible());
}

TEST_F(TfrmCaixaAlertaTest, APreviewWithoutLinkIgnoresClicks) {
    TfrmCaixaAlerta* alerta = criar("Verde", 0x8, false, 4000);
    ASSERT_NE(alerta, nullptr);
    EXPECT_FALSE(alerta->lblLink->isVisible());

    // The click goes to the alert itself, since the link label is hidden.
    QTest::mouseClick(alerta, Qt::LeftButton, {}, QPoint(100, 95));

    EXPECT_TRUE(openedUrls.isEmpty());
    EXPECT_EQ(janela->IndiceIconeBandeja(), 0);
    EXPECT_FALSE(janela->Visualizar->isEnabled());
}

TEST_F(TfrmCaixaAlertaTest, ASampleShowsTheChosenLookWithoutALinkNorPendingPublications) {
    // Any pending state is ended first, so an icon index of 1 at the end could only come from the
    // sample.
    janela->EncerrarPendencia();
    TfrmCaixaAlerta::MostrarExemplo("Verde", 0x80000);

    // MostrarExemplo is called without a result, so the sample is taken from the visible alerts,
    // where it must be the only one.
    const QList<TfrmCaixaAlerta*> alertas = visibleAlerts();
    ASSERT_EQ(alertas.size(), 1);
    TfrmCaixaAlerta* alerta = alertas.first();
    EXPECT_EQ(alerta->findChild<QLabel*>("lblMensagem")->text(),
              "Este é um exemplo de como você verá seus avisos.");
    EXPECT_TRUE(alerta->findChild<QWidget*>("imgFundoVerde")->isVisible());
    EXPECT_FALSE(alerta->findChild<QWidget*>("lblLink")->isVisible());
    EXPECT_EQ(alerta->findChild<QTimer*>("Timer")->interval(), 4000);
    // The effect passed in reaches the sample: 0x80000 animates the opacity, as it does for a real
    // alert.
    const auto* surgimento = alerta->findChild<QPropertyAnimation*>();
    ASSERT_NE(surgimento, nullptr);
    EXPECT_EQ(surgimento->propertyName(), "windowOpacity");
    EXPECT_EQ(janela->IndiceIconeBandeja(), 0);
    closeAlerts();
}

} // namespace
