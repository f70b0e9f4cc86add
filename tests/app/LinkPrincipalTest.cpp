/*
 * Drives the main window's two ways to the site, the panel link and the Visualizar action, then
 * reads back the opened addresses, the tray icon and the panel. The tests set the starting state
 * through pending() and useTemplate(), fire a control and check whether the pending state has
 * ended. It ends when the site was opened and outlasts an attempt that failed.
 */
#include "account/ui/PaginaAcesso.h"
#include "check/LinkSite.h"
#include "platform/widgets/ClickableLabel.h"
#include "support/Controles.h"
#include "support/ui/CheckWindowFixture.h"

#include <QAction>
#include <QComboBox>
#include <QLineEdit>

namespace {

// The site opened from the main window's panel link and tray menu, whose tray icon, menu item and
// panel show the pending state.
class LinkPrincipalTest : public CheckWindowFixture {
protected:
    LinkPrincipalTest() { createWindow(); }

    void pending() {
        janela->marcarPendencia();
        controle<QWidget>(janela, "pnlDescricao")->show();
    }
    void useTemplate(const std::string& modelo) {
        changeStoredSetting("Acesso", "UrlLogin", modelo);
    }
    // Both signs must be present, so EXPECT_FALSE(stillPending()) is already met when one of the
    // two has gone.
    bool stillPending() const {
        return janela->indiceIconeBandeja() == 1 &&
               !controle<QWidget>(janela, "pnlDescricao")->isHidden();
    }
};

TEST_F(LinkPrincipalTest, ThePanelLinkUsesTheAccessPageFieldsAndDisablesVisualizar) {
    pending();
    useTemplate("https://publicacoes.example/%s/");
    controle<QLineEdit>(janela, "edtUsuario")->setText("OUTRO");
    controle<QLineEdit>(janela, "edtSenha")->setText("digitada");
    controle<QComboBox>(janela, "cbxUF")->setCurrentText("RJ");

    Q_EMIT controle<ClickableLabel>(janela, "lblAbrirSiteQuarix")->clicked();

    ASSERT_EQ(openedUrls.size(), 1);
    // The expected tail is built from the typed OUTRO, RJ and digitada, so a link made from other
    // values would not match. Only the end of the link is compared, whatever comes before the
    // credentials.
    const std::string credentials = codificarCredenciais("", "OUTRO", "RJ", "digitada");
    const std::string link = openedUrls[0].toString().toStdString();
    EXPECT_EQ(link.substr(link.size() - credentials.size()), credentials);
    EXPECT_FALSE(controle<QAction>(janela, "Visualizar")->isEnabled());
    EXPECT_FALSE(stillPending());
}

TEST_F(LinkPrincipalTest, AFailedPanelLinkLeavesVisualizarEnabled) {
    pending();
    // With %d where the other tests have %s, the template is expected to give no link, which makes
    // the opening fail.
    useTemplate("https://publicacoes.example/%d");

    Q_EMIT controle<ClickableLabel>(janela, "lblAbrirSiteQuarix")->clicked();

    EXPECT_TRUE(controle<QAction>(janela, "Visualizar")->isEnabled());
    EXPECT_TRUE(stillPending());
}

TEST_F(LinkPrincipalTest, VisualizarActsOnlyWhilePublicationsArePending) {
    useTemplate("https://publicacoes.example/%s/");
    // Enabled by hand without pending(), so that a disabled action cannot be the reason why
    // nothing opens.
    controle<QAction>(janela, "Visualizar")->setEnabled(true);

    controle<QAction>(janela, "Visualizar")->trigger();
    EXPECT_TRUE(openedUrls.isEmpty());
    EXPECT_TRUE(controle<QAction>(janela, "Visualizar")->isEnabled());

    pending();
    controle<QAction>(janela, "Visualizar")->trigger();
    EXPECT_EQ(openedUrls.size(), 1);
    EXPECT_FALSE(controle<QAction>(janela, "Visualizar")->isEnabled());
    EXPECT_EQ(janela->indiceIconeBandeja(), 0);
}

} // namespace
