/*
 * Opens the site with the access page's account and, if that works, ends the pending signal. The
 * tray item goes through the link's own handler, so both have the same effect.
 */
#include "account/ui/PaginaAcesso.h"
#include "app/TfrmClienteQuarixAlerta.h"
#include "check/AbrirSite.h"
#include "check/SinalPendencia.h"

#include <QAction>
#include <QLabel>
#include <QSystemTrayIcon>

// The main window's ways to the publications on the site: the panel's link and the tray menu.

void TfrmClienteQuarixAlerta::VisualizarClick() {
    // In iconesBandeja, index 1 is the bandeja_pendente icon; with any other index the item does
    // nothing.
    if (IndiceIconeBandeja() == 1)
        lblAbrirSiteQuarixClick();
}

void TfrmClienteQuarixAlerta::lblAbrirSiteQuarixClick() {
    const configuracoes::Acesso acesso = paginas().acesso->valores();
    // On failure the signal and the menu item stay as they were, so the user can try again.
    if (AbrirSite(acesso.login, acesso.uf, acesso.senha)) {
        pendencia_->Encerrar();
        Visualizar->setEnabled(false);
    }
}

void TfrmClienteQuarixAlerta::lblAbrirSiteQuarixMouseEnter() {
    QPalette paleta = lblAbrirSiteQuarix->palette();
    paleta.setColor(QPalette::WindowText, QColor(255, 0, 0));
    lblAbrirSiteQuarix->setPalette(paleta);
    QFont fonte = lblAbrirSiteQuarix->font();
    fonte.setUnderline(true);
    lblAbrirSiteQuarix->setFont(fonte);
    lblAbrirSiteQuarix->setCursor(Qt::PointingHandCursor);
}

void TfrmClienteQuarixAlerta::lblAbrirSiteQuarixMouseLeave() {
    QPalette paleta = lblAbrirSiteQuarix->palette();
    // The same colour as montarPainelDescricao gives the label; change both together.
    paleta.setColor(QPalette::WindowText, QColor(34, 66, 160));
    lblAbrirSiteQuarix->setPalette(paleta);
    QFont fonte = lblAbrirSiteQuarix->font();
    fonte.setUnderline(false);
    fonte.setBold(false);
    fonte.setItalic(false);
    fonte.setStrikeOut(false);
    lblAbrirSiteQuarix->setFont(fonte);
    lblAbrirSiteQuarix->unsetCursor();
}
