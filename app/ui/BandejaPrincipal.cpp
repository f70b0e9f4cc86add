/*
 * Builds the tray icon with its menu and moves the window between the screen and the notification
 * area. Menu items either act on the window or emit a signal, leaving checks, the site and
 * quitting to whoever is connected. indiceIconeBandeja_ tells whether publications are pending;
 * semBandeja_ tells that no area was found, and while it is set minimising does not hide the
 * window and a timer keeps looking for an area.
 */
#include "app/ui/JanelaPrincipal.h"

#include "app/ui/FigurasBandeja.h"
#include "platform/ExecucaoProtegida.h"
#include "platform/widgets/ClickableLabel.h"

#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QSystemTrayIcon>
#include <QTimer>

// The tray icon, its menu items and the window's withdrawal into the notification area.

const QString JanelaPrincipal::avisoSemBandeja =
    QStringLiteral("A área de notificação não está disponível; o Sentinax ficará visível nesta "
                   "janela.");

void JanelaPrincipal::montarBandeja() {
    iconesBandeja_ = {compiledIcon(bandejaNormal), compiledIcon(bandejaPendente)};
    setWindowIcon(iconesBandeja_[0]);

    menu_ = new QMenu(this);
    menu_->setObjectName("PopupMenu");
    const auto item = [this](const char* nome, const QString& texto, auto tratador) {
        QAction* acao = menu_->addAction(texto);
        acao->setObjectName(nome);
        connect(acao, &QAction::triggered, this, protegido(std::move(tratador)));
        return acao;
    };
    visualizar_ =
        item("Visualizar", "&Visualizar Publicações", [this] { visualizarPublicacoes(); });
    // Nothing is pending at start; marcarPendencia enables it.
    visualizar_->setEnabled(false);
    verificarAgora_ =
        item("VerificarAgora1", "Verificar &Agora", [this] { Q_EMIT verificacaoPedida(); });
    restaurar_ = item("Restaurar", "&Restaurar", [this] { restaurar(); });
    menu_->addSeparator()->setObjectName("N1");
    sair_ = item("Sair", "&Sair do Sentinax", [this] { Q_EMIT saidaPedida(); });

    icone_ = new QSystemTrayIcon(iconesBandeja_[0], this);
    icone_->setObjectName("JvTrayIcon");
    icone_->setToolTip("Sentinax");
    icone_->setContextMenu(menu_);
    icone_->show();
    // Trays that report only single clicks restore the window as well.
    connect(icone_, &QSystemTrayIcon::activated, this,
            [this](QSystemTrayIcon::ActivationReason motivo) {
                // A double click may arrive as both reasons; restoring twice is harmless, since
                // each step just sets the same state again.
                if (motivo == QSystemTrayIcon::DoubleClick || motivo == QSystemTrayIcon::Trigger)
                    executarProtegido([this] { restaurarPelaBandeja(); });
            });

    esperaBandeja_ = new QTimer(this);
    esperaBandeja_->setObjectName("esperaBandeja");
    // Every five seconds, but only once avisarFaltaDeBandeja has started it.
    esperaBandeja_->setInterval(5000);
    connect(esperaBandeja_, &QTimer::timeout, this, protegido([this] { procurarBandeja(); }));
}

// Returns whether the window should start withdrawn: with an area, the opposite of mostrar;
// without one, false whatever mostrar says, since the window has to stay visible.
bool JanelaPrincipal::recolherNaPartida(bool mostrar) {
    if (!bandejaDisponivel_()) {
        // Without a notification area a withdrawn window could never be reached again.
        avisarFaltaDeBandeja();
        return false;
    }
    hide();
    return !mostrar;
}

void JanelaPrincipal::definirIconeBandeja(int indice) {
    // at() throws for an index other than 0 or 1 before the stored index changes, so icon and
    // index stay in step.
    icone_->setIcon(iconesBandeja_.at(static_cast<std::size_t>(indice)));
    indiceIconeBandeja_ = indice;
}

void JanelaPrincipal::marcarPendencia() {
    definirIconeBandeja(1);
    visualizar_->setEnabled(true);
}

// The menu item is left enabled here; desabilitarVisualizar is a separate call, and
// visualizarPublicacoes ignores clicks once the index is 0.
void JanelaPrincipal::encerrarPendencia() {
    definirIconeBandeja(0);
    pnlDescricao_->hide();
}

void JanelaPrincipal::desabilitarVisualizar() {
    visualizar_->setEnabled(false);
}

void JanelaPrincipal::visualizarPublicacoes() {
    if (indiceIconeBandeja() == 1)
        Q_EMIT siteDoPainelPedido();
}

// Unlike restaurar, this also raises and activates the window, which may be visible behind others.
void JanelaPrincipal::restaurarPelaBandeja() {
    setWindowState(Qt::WindowNoState);
    raise();
    show();
    activateWindow();
}

void JanelaPrincipal::restaurar() {
    setWindowState(Qt::WindowNoState);
    show();
}

void JanelaPrincipal::recolherNaBandeja() {
    // Without an area the window stays minimized, where the desktop can still bring it back.
    if (!semBandeja_)
        hide();
}

// Borrows the publications panel for the warning, so the link and the date of the last check are
// removed from it.
void JanelaPrincipal::avisarFaltaDeBandeja() {
    semBandeja_ = true;
    lblPubNaoVisualizadas_->setText(avisoSemBandeja);
    lblPubNaoVisualizadas_->adjustSize();
    lblAbrirSiteQuarix_->hide();
    lblDataPub_->clear();
    pnlDescricao_->show();
    esperaBandeja_->start();
}

void JanelaPrincipal::procurarBandeja() {
    if (!bandejaDisponivel_())
        return;
    esperaBandeja_->stop();
    semBandeja_ = false;
    icone_->show();
    // Hidden only while it still shows the warning; if a check has replaced the text since, its
    // result stays on the panel.
    if (lblPubNaoVisualizadas_->text() == avisoSemBandeja)
        pnlDescricao_->hide();
    hide();
}
