/*
 * Opens the publications site from the alert class and from the main window, and checks the
 * address built and what becomes of the pending state. A test marks the window as pending, stores
 * a template under Acesso/UrlLogin, triggers an opening, then looks at openedUrls, the tray icon
 * index and the description panel. A successful opening ends the pending state; a refused one must
 * leave it untouched.
 */
#include "account/ui/PaginaAcesso.h"
#include "check/LinkSite.h"
#include "support/CheckWindowFixture.h"
#include "support/Controles.h"

#include <QAction>
#include <QComboBox>
#include <QLineEdit>

namespace {

// The site opened from the main window, whose tray icon, menu item and panel show the pending
// state.
class AbrirSiteTest : public CheckWindowFixture {
protected:
    // The boxes are counted after the window exists, so a later comparison sees only those that an
    // opening adds.
    AbrirSiteTest() {
        createWindow();
        boxesBefore = caixas.seen().size();
    }

    void pending() {
        janela->MarcarPendencia();
        janela->pnlDescricao->show();
    }
    // Writes to the file behind the window's back, so a new template takes effect only if the
    // opening reads the file again.
    void useTemplate(const std::string& modelo) {
        IniFile(settingsFilePath()).write("Acesso", "UrlLogin", modelo);
    }
    // Index 1 is the pending icon and 0 the one after an opening. isHidden reads the panel's own
    // state, which does not depend on whether the window around it is visible.
    bool stillPending() const {
        return janela->IndiceIconeBandeja() == 1 && !janela->pnlDescricao->isHidden();
    }

    qsizetype boxesBefore = 0;
};

TEST_F(AbrirSiteTest, OpensTheTemplateWithTokenAndCredentialsAndEndsThePendingState) {
    pending();
    useTemplate("https://publicacoes.example/entrar?t=%s&c=");

    EXPECT_TRUE(TfrmCaixaAlerta::AbrirSite("123456", "SP", "segredo"));

    ASSERT_EQ(openedUrls.size(), 1);
    const std::string link = openedUrls[0].toString().toStdString();
    // The link is checked at both ends, up to where %s stood and from the credentials on; the
    // token between them is not compared.
    EXPECT_EQ(link.rfind("https://publicacoes.example/entrar?t=", 0), 0u) << link;
    const std::string credentials = CodificarCredenciais("&c=", "123456", "SP", "segredo");
    EXPECT_EQ(link.substr(link.size() - credentials.size()), credentials);
    EXPECT_EQ(janela->IndiceIconeBandeja(), 0);
    EXPECT_TRUE(janela->pnlDescricao->isHidden());
}

TEST_F(AbrirSiteTest, ReadsTheTemplateAfreshForEveryOpening) {
    useTemplate("http://primeiro.example/%s/");
    TfrmCaixaAlerta::AbrirSite("1", "SP", "x");
    useTemplate("http://segundo.example/%s/");
    TfrmCaixaAlerta::AbrirSite("1", "SP", "x");

    ASSERT_EQ(openedUrls.size(), 2);
    EXPECT_EQ(openedUrls[0].host(), "primeiro.example");
    EXPECT_EQ(openedUrls[1].host(), "segundo.example");
}

class LinkRecusadoTest : public AbrirSiteTest, public ::testing::WithParamInterface<std::string> {};

TEST_P(LinkRecusadoTest, OpensNothingChangesNothingAndSaysNothing) {
    pending();
    useTemplate(GetParam());

    EXPECT_FALSE(TfrmCaixaAlerta::AbrirSite("123456", "SP", "segredo"));

    EXPECT_TRUE(openedUrls.isEmpty());
    EXPECT_TRUE(stillPending());
    EXPECT_EQ(caixas.seen().size(), boxesBefore);
}

// Accepted templates here have one %s and start with http or https. These have %d, two %s, nothing
// at all, another scheme or no scheme.
INSTANTIATE_TEST_SUITE_P(Modelos, LinkRecusadoTest,
                         ::testing::Values("https://publicacoes.example/%d",
                                           "https://publicacoes.example/%s/%s", "",
                                           "ftp://publicacoes.example/%s", "file:///tmp/%s",
                                           "javascript:alert(1)//%s", "publicacoes.example/%s"));

TEST_F(AbrirSiteTest, CredentialsWindows1252CannotHoldOpenNothing) {
    pending();
    useTemplate("https://publicacoes.example/%s/");

    // The letter ł has no code in Windows-1252. The template is a valid one, so the refusal can
    // only come from the credentials.
    EXPECT_FALSE(TfrmCaixaAlerta::AbrirSite("łukasz", "SP", "segredo"));

    EXPECT_TRUE(openedUrls.isEmpty());
    EXPECT_TRUE(stillPending());
}

TEST_F(AbrirSiteTest, ThePanelLinkUsesTheAccessPageFieldsAndDisablesVisualizar) {
    pending();
    useTemplate("https://publicacoes.example/%s/");
    // These values are typed but not saved, so the link shows whether the panel takes them from
    // the fields.
    controle<QLineEdit>(janela.get(), "edtUsuario")->setText("OUTRO");
    controle<QLineEdit>(janela.get(), "edtSenha")->setText("digitada");
    controle<QComboBox>(janela.get(), "cbxUF")->setCurrentText("RJ");

    janela->lblAbrirSiteQuarixClick();

    ASSERT_EQ(openedUrls.size(), 1);
    const std::string credentials = CodificarCredenciais("", "OUTRO", "RJ", "digitada");
    const std::string link = openedUrls[0].toString().toStdString();
    EXPECT_EQ(link.substr(link.size() - credentials.size()), credentials);
    EXPECT_FALSE(janela->Visualizar->isEnabled());
    EXPECT_FALSE(stillPending());
}

TEST_F(AbrirSiteTest, AFailedPanelLinkLeavesVisualizarEnabled) {
    pending();
    useTemplate("https://publicacoes.example/%d");

    janela->lblAbrirSiteQuarixClick();

    EXPECT_TRUE(janela->Visualizar->isEnabled());
    EXPECT_TRUE(stillPending());
}

TEST_F(AbrirSiteTest, VisualizarActsOnlyWhilePublicationsArePending) {
    useTemplate("https://publicacoes.example/%s/");
    // Enabled by hand, so that the missing pending state, not a disabled action, is what stops the
    // first call.
    janela->Visualizar->setEnabled(true);

    janela->VisualizarClick();
    EXPECT_TRUE(openedUrls.isEmpty());
    EXPECT_TRUE(janela->Visualizar->isEnabled());

    pending();
    // trigger does nothing on a disabled action, so this also needs the earlier call to have left
    // it enabled.
    janela->Visualizar->trigger();
    EXPECT_EQ(openedUrls.size(), 1);
    EXPECT_FALSE(janela->Visualizar->isEnabled());
    EXPECT_EQ(janela->IndiceIconeBandeja(), 0);
}

} // namespace
