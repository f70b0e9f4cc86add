/*
 * Checks real alert windows: how they look, appear, close, answer clicks and present themselves to
 * screen readers. The fixture stores a complete account, records opened web addresses and counts
 * how often an alert asks for the site, so a test can tell the alert's request from an opened
 * address. Alerts go away through deferred deletion; the tests that follow them to their end
 * therefore hold QPointers and deliver those events by hand. Animations run in real time, and one
 * test waits for a whole one.
 */
#include "check/ui/JanelaAlerta.h"
#include "check/RegrasAlerta.h"
#include "platform/UrlOpener.h"
#include "platform/widgets/FlatImageButton.h"
#include "settings/IniFile.h"
#include "settings/SenhaArmazenada.h"
#include "support/ArquivoConfiguracao.h"
#include "support/Controles.h"
#include "support/PastasDeTeste.h"
#include "support/ui/Acessibilidade.h"
#include "support/ui/Alertas.h"

#include <QApplication>
#include <QLabel>
#include <QPaintEvent>
#include <QPointer>
#include <QPropertyAnimation>
#include <QScreen>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <algorithm>

namespace {

const QString kTexto = "Você possui 3 publicações não visualizadas.";

// Alerts for the account of the settings file, with web addresses recorded instead of opened.
class JanelaAlertaTest : public ArquivoConfiguracao {
protected:
    void SetUp() override {
        ArquivoConfiguracao::SetUp();
        IniFile arquivo(settingsFilePath());
        arquivo.write("Acesso", "Login", "123456");
        arquivo.write("Acesso", "Senha", senhaParaArquivo("segredo", pastaDaChave()));
        arquivo.write("Acesso", "UF", "SP");
        arquivo.write("Acesso", "UrlLogin", "https://site.example/%s/");
        abridorAnterior = replaceUrlOpenAction([this](const QUrl& url) { abertos << url; });
    }
    void TearDown() override {
        // Alerts go first, because the callback given to them by criar() captures this fixture and
        // must not be called after it is gone.
        closeAlerts();
        replaceUrlOpenAction(abridorAnterior);
        ArquivoConfiguracao::TearDown();
    }

    // An object handed to deleteLater() is freed only when its DeferredDelete event is delivered,
    // and the processEvents() calls in these tests do not do that. The null receiver makes this
    // cover all objects with such an event pending.
    static void liberarFechados() {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // The alert of one request, or null when none appeared.
    JanelaAlerta* criar(const QString& cor, std::uint32_t efeito, bool mostrarLink,
                        int duracao = 10000) {
        // The new alert is recognised by its absence from this list, so one still open from an
        // earlier call in the same test is not mistaken for it.
        const QList<JanelaAlerta*> antes = visibleAlerts();
        // The callback only counts. A test that expects no address in abertos thus shows that the
        // alert leaves the opening to whoever created it.
        JanelaAlerta::abrir(
            {kTexto, cor, duracao, efeito, mostrarLink, [this] { ++sitesPedidos; }});
        for (JanelaAlerta* alerta : visibleAlerts())
            if (!antes.contains(alerta))
                return alerta;
        return nullptr;
    }

    // How often an alert asked for the site.
    int sitesPedidos = 0;
    QList<QUrl> abertos;
    UrlOpenAction abridorAnterior;
};

TEST_F(JanelaAlertaTest, AppearsAboveTheTaskbarWithItsTextWithoutTakingTheFocus) {
    JanelaAlerta* alerta = criar("Azul", 0x8, true, 15000);
    ASSERT_NE(alerta, nullptr);

    const QScreen* tela = QGuiApplication::primaryScreen();
    // The expected place comes from the same rule the window should use, since the real screen's
    // size is not known here; this checks that the alert applies it to the primary screen.
    EXPECT_EQ(alerta->pos(), posicaoAlerta(tela->geometry(), tela->availableGeometry()));
    EXPECT_EQ(alerta->size(), QSize(302, 107));
    EXPECT_EQ(controle<QLabel>(alerta, "lblMensagem")->text(), kTexto);
    EXPECT_TRUE(controle<QLabel>(alerta, "lblMensagem")->wordWrap());
    EXPECT_TRUE(controle(alerta, "lblLink")->isVisible());
    const Qt::WindowFlags flags = alerta->windowFlags();
    EXPECT_TRUE(flags.testFlag(Qt::WindowStaysOnTopHint));
    EXPECT_TRUE(flags.testFlag(Qt::FramelessWindowHint));
    // Two separate guards: this flag makes the window refuse the focus later on, while the
    // attribute below keeps show() from activating it.
    EXPECT_TRUE(flags.testFlag(Qt::WindowDoesNotAcceptFocus));
    EXPECT_TRUE(alerta->testAttribute(Qt::WA_ShowWithoutActivating));
    EXPECT_NE(QApplication::activeWindow(), alerta);
    EXPECT_TRUE(controle<QTimer>(alerta, "Timer")->isActive());
    EXPECT_TRUE(controle<QTimer>(alerta, "Timer")->isSingleShot());
    EXPECT_EQ(controle<QTimer>(alerta, "Timer")->interval(), 15000);
}

// Qt drops the alert event on its way to screen readers: the window reads as an alert itself.
TEST_F(JanelaAlertaTest, ReadsAsAnAlertWithItsMessage) {
    JanelaAlerta* alerta = criar("Azul", 0x8, true);
    ASSERT_NE(alerta, nullptr);

    const Leitura janela = leitura(alerta);
    EXPECT_EQ(janela.papel, QAccessible::AlertMessage);
    EXPECT_EQ(janela.nome, kTexto);
    const Leitura fechar = leitura(controle(alerta, "btnFechar"));
    EXPECT_EQ(fechar.papel, QAccessible::Button);
    EXPECT_EQ(fechar.nome, "Fechar");
    EXPECT_EQ(leitura(controle(alerta, "lblLink")).papel, QAccessible::Link);
    EXPECT_FALSE(leitura(controle(alerta, "lblLink")).nome.isEmpty());
}

TEST_F(JanelaAlertaTest, FadesInOverTwoSecondsAndRollsInOverOne) {
    JanelaAlerta* fading = criar("Preto", 0x80000, false);
    ASSERT_NE(fading, nullptr);
    // A fade is an animation of the windowOpacity property, so it is looked up as a
    // QPropertyAnimation.
    const auto* fade = fading->findChild<QPropertyAnimation*>();
    ASSERT_NE(fade, nullptr);
    EXPECT_EQ(fade->propertyName(), "windowOpacity");
    EXPECT_EQ(fade->duration(), 2000);
    EXPECT_LT(fading->windowOpacity(), 1.0);

    JanelaAlerta* rolling = criar("Preto", 0x8, false);
    ASSERT_NE(rolling, nullptr);
    // Rolling in is looked up by the base class QVariantAnimation, and its progress is read from
    // the window's mask.
    const auto* roll = rolling->findChild<QVariantAnimation*>();
    ASSERT_NE(roll, nullptr);
    EXPECT_EQ(roll->duration(), 1000);
    const QRect shown = rolling->mask().boundingRect();
    // An empty mask is also what a widget without a mask reports, and then the whole alert would
    // be visible from the start.
    EXPECT_FALSE(shown.isEmpty());
    EXPECT_LT(shown.height(), 107);
    // QRect::bottom() is top + height - 1, so 106 is the last row of the 107: effect 0x8 uncovers
    // the alert from its lower edge upwards.
    EXPECT_EQ(shown.bottom(), 106);
}

// What a widget was asked to paint, one region per paint.
class Pinturas : public QObject {
public:
    explicit Pinturas(QWidget* observado) { observado->installEventFilter(this); }
    QList<QRegion> regioes;

protected:
    bool eventFilter(QObject*, QEvent* evento) override {
        if (evento->type() == QEvent::Paint)
            regioes << static_cast<QPaintEvent*>(evento)->region();
        // False lets the event travel on to the widget, so watching does not suppress the
        // painting.
        return false;
    }
};

// Rolling in, the alert drawn when it appeared is uncovered frame by frame: no frame paints it
// again.
TEST_F(JanelaAlertaTest, RollingInUncoversTheAlertWithoutPaintingItAgain) {
    JanelaAlerta* alerta = criar("Preto", 0x8, false);
    ASSERT_NE(alerta, nullptr);
    // It appears: it is drawn.
    QCoreApplication::processEvents();
    // Installed only after the events above were processed, so the first drawing is not counted.
    Pinturas pinturas(controle(alerta, "imgFundoPreto"));
    auto* rolagem = alerta->findChild<QVariantAnimation*>();
    ASSERT_NE(rolagem, nullptr);
    QList<int> alturas;
    QObject::connect(rolagem, &QVariantAnimation::valueChanged,
                     [&] { alturas << alerta->mask().boundingRect().height(); });
    QSignalSpy fim(rolagem, &QAbstractAnimation::finished);

    // wait() runs the event loop that drives the animation; three seconds leave ample room for a
    // roll of one second.
    ASSERT_TRUE(fim.wait(3000));

    EXPECT_GE(alturas.size(), 5);
    // Equal neighbours pass as well, since two frames may round to the same height; only a
    // shrinking area fails.
    EXPECT_TRUE(std::is_sorted(alturas.begin(), alturas.end()));
    EXPECT_EQ(alturas.last(), alerta->height());
    // The last step still had a mask of full height, so the mask is removed once the roll is over,
    // leaving an ordinary window.
    EXPECT_TRUE(alerta->mask().isEmpty());
    EXPECT_TRUE(pinturas.regioes.isEmpty()) << pinturas.regioes.size() << " paints";
}

struct CasoCor {
    const char* nome;
    const char* cor;
    // Empty when the colour name matches no picture and all six must stay hidden.
    const char* fundo;
};

class AplicarCorTest : public ::testing::TestWithParam<CasoCor> {};

TEST_P(AplicarCorTest, ShowsExactlyThePictureOfTheNamedColour) {
    JanelaAlerta alerta;
    // A known colour is applied first so that a picture is already chosen: an unknown name such as
    // "azul" or "Lilás" has to hide it, not merely choose nothing.
    alerta.aplicarCor("Vermelho");
    alerta.aplicarCor(GetParam().cor);

    for (const char* nome : {"imgFundoAzul", "imgFundoVermelho", "imgFundoAmarelo", "imgFundoVerde",
                             "imgFundoPreto", "imgFundoLilas"}) {
        const auto* fundo = alerta.findChild<QWidget*>(nome);
        ASSERT_NE(fundo, nullptr) << nome;
        const bool escolhido = QString(nome) == GetParam().fundo;
        // isHidden() is used because the alert itself is never shown here, and isVisible() would
        // be false for all its children.
        EXPECT_EQ(!fundo->isHidden(), escolhido) << nome;
        if (escolhido) {
            EXPECT_EQ(fundo->geometry(), QRect(0, 0, 302, 107));
        }
    }
}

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

TEST_F(JanelaAlertaTest, ClosingByItsButtonFreesTheAlertAndItsTimer) {
    JanelaAlerta* alerta = criar("Verde", 0x8, true);
    ASSERT_NE(alerta, nullptr);
    QPointer<JanelaAlerta> vivo(alerta);
    // A QPointer turns null when its object is destroyed, so a null timer shows that it went
    // together with its alert.
    QPointer<QTimer> timer(controle<QTimer>(alerta, "Timer"));

    QTest::mouseClick(controle<FlatImageButton>(alerta, "btnFechar"), Qt::LeftButton);
    liberarFechados();

    EXPECT_TRUE(vivo.isNull());
    EXPECT_TRUE(timer.isNull());
    EXPECT_TRUE(abertos.isEmpty());
}

TEST_F(JanelaAlertaTest, ClosesAndFreesItselfWhenItsTimeIsUp) {
    QPointer<JanelaAlerta> vivo(criar("Verde", 0x8, false, 0));
    ASSERT_FALSE(vivo.isNull());

    // With a duration of 0 the timer is due as soon as events are processed. That closes the
    // alert, and the deferred deletion still has to be delivered afterwards.
    QCoreApplication::processEvents();
    liberarFechados();

    EXPECT_TRUE(vivo.isNull());
}

TEST_F(JanelaAlertaTest, AClickAsksForTheSiteOnceAndKeepsTheAlert) {
    JanelaAlerta* alerta = criar("Verde", 0x8, true);
    ASSERT_NE(alerta, nullptr);

    QTest::mouseClick(controle(alerta, "lblLink"), Qt::LeftButton, {}, QPoint(100, 60));

    EXPECT_EQ(sitesPedidos, 1);
    EXPECT_TRUE(abertos.isEmpty());
    EXPECT_TRUE(alerta->isVisible());
}

TEST_F(JanelaAlertaTest, APreviewWithoutLinkIgnoresClicks) {
    JanelaAlerta* alerta = criar("Verde", 0x8, false, 4000);
    ASSERT_NE(alerta, nullptr);
    EXPECT_FALSE(controle(alerta, "lblLink")->isVisible());

    // The click goes to the window itself, as lblLink is hidden; it must not ask for the site.
    QTest::mouseClick(alerta, Qt::LeftButton, {}, QPoint(100, 95));

    EXPECT_TRUE(abertos.isEmpty());
    EXPECT_EQ(sitesPedidos, 0);
}

TEST_F(JanelaAlertaTest, ASampleShowsTheChosenLookWithoutALinkNorPendingPublications) {
    // Only colour and effect are passed in; the text, the missing link and the 4000 ms checked
    // below are set by mostrarExemplo itself.
    JanelaAlerta::mostrarExemplo("Verde", 0x80000);

    const QList<JanelaAlerta*> alertas = visibleAlerts();
    // Relies on TearDown having closed the alerts of earlier tests, as leftovers would be counted
    // too.
    ASSERT_EQ(alertas.size(), 1);
    JanelaAlerta* alerta = alertas.first();
    EXPECT_EQ(alerta->findChild<QLabel*>("lblMensagem")->text(),
              "Este é um exemplo de como você verá seus avisos.");
    EXPECT_TRUE(alerta->findChild<QWidget*>("imgFundoVerde")->isVisible());
    EXPECT_FALSE(alerta->findChild<QWidget*>("lblLink")->isVisible());
    EXPECT_EQ(alerta->findChild<QTimer*>("Timer")->interval(), 4000);
    const auto* surgimento = alerta->findChild<QPropertyAnimation*>();
    ASSERT_NE(surgimento, nullptr);
    EXPECT_EQ(surgimento->propertyName(), "windowOpacity");
}

} // namespace
