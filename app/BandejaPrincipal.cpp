/*
 * Switches the tray icon, brings the window back from the notification area and keeps it on screen
 * while there is no such area. The flag semBandeja joins the parts: avisarFaltaDeBandeja sets it
 * and starts a timer, recolherNaBandeja does not hide the window while it is set, and the timer's
 * handler clears it once an area appears.
 */
#include "app/TfrmClienteQuarixAlerta.h"
#include "platform/PedidoFim.h"

#include <QAction>
#include <QLabel>
#include <QSystemTrayIcon>
#include <QTimer>

// The tray icon, its menu items and the window's withdrawal into the notification area.

const QString TfrmClienteQuarixAlerta::avisoSemBandeja =
    QStringLiteral("A área de notificação não está disponível; o Sentinax ficará visível nesta "
                   "janela.");

void TfrmClienteQuarixAlerta::DefinirIconeBandeja(int indice) {
    JvTrayIcon->setIcon(iconesBandeja.at(static_cast<std::size_t>(indice)));
    indiceIconeBandeja = indice;
}

void TfrmClienteQuarixAlerta::MarcarPendencia() {
    DefinirIconeBandeja(1);
    Visualizar->setEnabled(true);
}

void TfrmClienteQuarixAlerta::EncerrarPendencia() {
    DefinirIconeBandeja(0);
    pnlDescricao->hide();
}

void TfrmClienteQuarixAlerta::JvTrayIconDblClick() {
    setWindowState(Qt::WindowNoState);
    raise();
    show();
    activateWindow();
}

void TfrmClienteQuarixAlerta::RestaurarClick() {
    setWindowState(Qt::WindowNoState);
    show();
}

void TfrmClienteQuarixAlerta::SairClick() {
    SolicitarFim();
}

void TfrmClienteQuarixAlerta::recolherNaBandeja() {
    if (!semBandeja)
        hide();
}

// The notice borrows the panel that otherwise reports publications, so the link and the date,
// which would not belong to it, are taken away first.
void TfrmClienteQuarixAlerta::avisarFaltaDeBandeja() {
    semBandeja = true;
    lblPubNaoVisualizadas->setText(avisoSemBandeja);
    lblPubNaoVisualizadas->adjustSize();
    lblAbrirSiteQuarix->hide();
    lblDataPub->clear();
    pnlDescricao->show();
    esperaBandeja->start();
}

void TfrmClienteQuarixAlerta::EsperaBandejaTimer() {
    if (!BandejaDisponivel())
        return;
    esperaBandeja->stop();
    semBandeja = false;
    JvTrayIcon->show();
    // The text tells whether the panel still holds the notice: if something else was written there
    // meanwhile, the panel stays.
    if (lblPubNaoVisualizadas->text() == avisoSemBandeja)
        pnlDescricao->hide();
    hide();
}
