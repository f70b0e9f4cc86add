#include "app/TfrmClienteQuarixAlerta.h"

#include "account/TframeAcesso.h"
#include "app/InstanciaUnica.h"
#include "app/Janelas.h"
#include "appearance/TframeNotificacoes.h"
#include "appearance/TframePersonalizar.h"
#include "platform/FlatImageButton.h"
#include "platform/Pictures.h"
#include "schedule/TframeHorarios.h"

#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QStackedWidget>
#include <QSystemTrayIcon>
#include <QTimer>

// Placeholder until the main window is built: creates every control others use.
TfrmClienteQuarixAlerta::TfrmClienteQuarixAlerta(QWidget* parent)
    : QWidget(parent), imgFundo(new PictureBox(this)), imgLogo(new QLabel(this)),
      btnFechar(new FlatImageButton(this)), btnSalvar(new FlatImageButton(this)),
      btnVerificar(new FlatImageButton(this)), lblVersao(new QLabel(this)),
      imgBotoesAcesso(new PictureBox(this)), imgBotoesNotificacoes(new PictureBox(this)),
      imgBotoesHorarios(new PictureBox(this)), imgBotoesPersonalizar(new PictureBox(this)),
      btnAcesso(new FlatImageButton(this)), btnNotificacoes(new FlatImageButton(this)),
      btnHorarios(new FlatImageButton(this)), btnPersonalizar(new FlatImageButton(this)),
      Notebook1(new QStackedWidget(this)), frameAcesso1(new TframeAcesso(Notebook1)),
      frameNotificacoes1(new TframeNotificacoes(Notebook1)),
      frameHorarios1(new TframeHorarios(Notebook1)),
      framePersonalizar1(new TframePersonalizar(Notebook1)), pnlDescricao(new QWidget(this)),
      JvImage1(new PictureBox(pnlDescricao)), lblPubNaoVisualizadas(new QLabel(pnlDescricao)),
      lblAbrirSiteQuarix(new QLabel(pnlDescricao)), lblDataPub(new QLabel(pnlDescricao)),
      JvTrayIcon(new QSystemTrayIcon(this)), PopupMenu(new QMenu(this)),
      Visualizar(PopupMenu->addAction("&Visualizar Publicações")),
      VerificarAgora1(PopupMenu->addAction("Verificar &Agora")),
      Restaurar(PopupMenu->addAction("&Restaurar")), N1(PopupMenu->addSeparator()),
      Sair(PopupMenu->addAction("&Sair do Sentinax")), Horarios(new QTimer(this)),
      Intervalo(new QTimer(this)), BotaoVerificar(new QTimer(this)) {
    frmClienteQuarixAlerta = this;
    RegistrarJanelaPrincipal();
    Notebook1->addWidget(frameAcesso1);
    Notebook1->addWidget(frameNotificacoes1);
    Notebook1->addWidget(frameHorarios1);
    Notebook1->addWidget(framePersonalizar1);
    Visualizar->setEnabled(false);
}

TfrmClienteQuarixAlerta::~TfrmClienteQuarixAlerta() = default;

void TfrmClienteQuarixAlerta::mudarAba(int indice) {
    Notebook1->setCurrentIndex(indice);
}
void TfrmClienteQuarixAlerta::DefinirIconeBandeja(int indice) {
    indiceIconeBandeja = indice;
}
void TfrmClienteQuarixAlerta::FormCreate() {}
void TfrmClienteQuarixAlerta::btnSalvarClick() {}
void TfrmClienteQuarixAlerta::btnFecharClick() {}
void TfrmClienteQuarixAlerta::JvTrayIconDblClick() {}
void TfrmClienteQuarixAlerta::RestaurarClick() {}
void TfrmClienteQuarixAlerta::SairClick() {}
void TfrmClienteQuarixAlerta::VisualizarClick() {}
void TfrmClienteQuarixAlerta::lblAbrirSiteQuarixClick() {}
void TfrmClienteQuarixAlerta::lblAbrirSiteQuarixMouseEnter() {}
void TfrmClienteQuarixAlerta::lblAbrirSiteQuarixMouseLeave() {}
bool TfrmClienteQuarixAlerta::NaFaixaDeArrasto(const QPoint&, int) {
    return false;
}
