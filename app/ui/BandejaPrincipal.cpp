#include "app/ui/JanelaPrincipal.h"

#include "platform/ExecucaoProtegida.h"
#include "platform/widgets/ClickableLabel.h"

#include <QAction>
#include <QDirIterator>
#include <QLabel>
#include <QMenu>
#include <QSystemTrayIcon>
#include <QTimer>

// The tray icon, its menu items and the window's withdrawal into the notification area.

namespace {

// An icon from the sizes rendered at build time of one of the drawings in resources/.
QIcon iconePronto(const QString& desenho) {
    QIcon icone;
    QDirIterator tamanhos(":/tray", {desenho + "_*.png"}, QDir::Files);
    while (tamanhos.hasNext())
        icone.addFile(tamanhos.next());
    return icone;
}

} // namespace

const QString JanelaPrincipal::avisoSemBandeja =
    QStringLiteral("A área de notificação não está disponível; o Sentinax ficará visível nesta "
                   "janela.");

void JanelaPrincipal::montarBandeja() {
    iconesBandeja_ = {iconePronto("bandeja_normal"), iconePronto("bandeja_pendente")};
    setWindowIcon(iconesBandeja_[0]);

    PopupMenu_ = new QMenu(this);
    PopupMenu_->setObjectName("PopupMenu");
    const auto item = [this](const char* nome, const QString& texto, auto tratador) {
        QAction* acao = PopupMenu_->addAction(texto);
        acao->setObjectName(nome);
        connect(acao, &QAction::triggered, this,
                [tratador = std::move(tratador)] { executarProtegido(tratador); });
        return acao;
    };
    Visualizar_ = item("Visualizar", "&Visualizar Publicações", [this] { VisualizarClick(); });
    Visualizar_->setEnabled(false);
    VerificarAgora1_ =
        item("VerificarAgora1", "Verificar &Agora", [this] { Q_EMIT verificacaoPedida(); });
    Restaurar_ = item("Restaurar", "&Restaurar", [this] { RestaurarClick(); });
    PopupMenu_->addSeparator()->setObjectName("N1");
    Sair_ = item("Sair", "&Sair do Sentinax", [this] { Q_EMIT saidaPedida(); });

    JvTrayIcon_ = new QSystemTrayIcon(iconesBandeja_[0], this);
    JvTrayIcon_->setObjectName("JvTrayIcon");
    JvTrayIcon_->setToolTip("Sentinax");
    JvTrayIcon_->setContextMenu(PopupMenu_);
    JvTrayIcon_->show();
    // Trays that report only single clicks restore the window as well.
    connect(JvTrayIcon_, &QSystemTrayIcon::activated, this,
            [this](QSystemTrayIcon::ActivationReason motivo) {
                if (motivo == QSystemTrayIcon::DoubleClick || motivo == QSystemTrayIcon::Trigger)
                    executarProtegido([this] { JvTrayIconDblClick(); });
            });

    esperaBandeja_ = new QTimer(this);
    esperaBandeja_->setObjectName("esperaBandeja");
    esperaBandeja_->setInterval(5000);
    connect(esperaBandeja_, &QTimer::timeout, this,
            [this] { executarProtegido([this] { EsperaBandejaTimer(); }); });
}

void JanelaPrincipal::recolherNaPartida(bool mostrar) {
    if (!bandejaDisponivel_()) {
        // Without a notification area a withdrawn window could never be reached again.
        avisarFaltaDeBandeja();
        setWindowState(Qt::WindowNoState);
        return;
    }
    hide();
    setWindowState(mostrar ? Qt::WindowNoState : Qt::WindowMinimized);
}

void JanelaPrincipal::DefinirIconeBandeja(int indice) {
    JvTrayIcon_->setIcon(iconesBandeja_.at(static_cast<std::size_t>(indice)));
    indiceIconeBandeja_ = indice;
}

void JanelaPrincipal::MarcarPendencia() {
    DefinirIconeBandeja(1);
    Visualizar_->setEnabled(true);
}

void JanelaPrincipal::EncerrarPendencia() {
    DefinirIconeBandeja(0);
    pnlDescricao_->hide();
}

void JanelaPrincipal::desabilitarVisualizar() {
    Visualizar_->setEnabled(false);
}

void JanelaPrincipal::VisualizarClick() {
    if (IndiceIconeBandeja() == 1)
        Q_EMIT siteDoPainelPedido();
}

void JanelaPrincipal::JvTrayIconDblClick() {
    setWindowState(Qt::WindowNoState);
    raise();
    show();
    activateWindow();
}

void JanelaPrincipal::RestaurarClick() {
    setWindowState(Qt::WindowNoState);
    show();
}

void JanelaPrincipal::recolherNaBandeja() {
    if (!semBandeja_)
        hide();
}

void JanelaPrincipal::avisarFaltaDeBandeja() {
    semBandeja_ = true;
    lblPubNaoVisualizadas_->setText(avisoSemBandeja);
    lblPubNaoVisualizadas_->adjustSize();
    lblAbrirSiteQuarix_->hide();
    lblDataPub_->clear();
    pnlDescricao_->show();
    esperaBandeja_->start();
}

void JanelaPrincipal::EsperaBandejaTimer() {
    if (!bandejaDisponivel_())
        return;
    esperaBandeja_->stop();
    semBandeja_ = false;
    JvTrayIcon_->show();
    if (lblPubNaoVisualizadas_->text() == avisoSemBandeja)
        pnlDescricao_->hide();
    hide();
}
