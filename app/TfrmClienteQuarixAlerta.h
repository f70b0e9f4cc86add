#pragma once

#include "schedule/HorarioAgendado.h"

#include <QTime>
#include <QWidget>
#include <functional>
#include <string>

class QAction;
class QLabel;
class QMenu;
class QStackedWidget;
class QSystemTrayIcon;
class QTimer;
class FlatImageButton;
class PictureBox;
class TframeAcesso;
class TframeHorarios;
class TframeNotificacoes;
class TframePersonalizar;

// The client's main window: the settings pages, the header buttons, the description panel of the
// last check, the tray icon with its menu, and the check timers. Closing it only hides it.
// Its operations live beside the subsystem they belong to (check/, schedule/, settings/, update/).
class TfrmClienteQuarixAlerta : public QWidget {
    Q_OBJECT
public:
    explicit TfrmClienteQuarixAlerta(QWidget* parent = nullptr);
    ~TfrmClienteQuarixAlerta() override;

    void mudarAba(int indice);

    // One publication check (check/).
    void MensagemRead();
    void LerAcesso();

    // All settings between the file and the pages (settings/).
    void CarregarConfiguracoes();
    void GravarConfiguracoes();

    // Check timers (schedule/).
    void ProgramarTimers();

    // Version check and logo (update/).
    void VerificarAtualizacao();
    void BaixarLogo();

    // Tray icon image: 0 nothing waiting, 1 publications pending.
    int IndiceIconeBandeja() const { return indiceIconeBandeja; }
    void DefinirIconeBandeja(int indice);

    // Handlers.
    void FormCreate();
    void btnAcessoClick() { mudarAba(0); }
    void btnNotificacoesClick() { mudarAba(1); }
    void btnHorariosClick() { mudarAba(2); }
    void btnPersonalizarClick() { mudarAba(3); }
    void btnSalvarClick();
    void btnFecharClick();
    void JvTrayIconDblClick();
    void RestaurarClick();
    void SairClick();
    void VisualizarClick();
    void lblAbrirSiteQuarixClick();
    void lblAbrirSiteQuarixMouseEnter();
    void lblAbrirSiteQuarixMouseLeave();
    void btnVerificarClick();
    void VerificarAgora1Click() { btnVerificarClick(); }
    void IntervaloTimer();
    void HorariosTimer();
    void BotaoVerificarTimer();
    void frameHorarios1btnAdicionarClick();
    void frameHorarios1btnRemoverClick();
    void frameHorarios1cbxIntervaloChange();

    // The caption band: a press here drags the borderless window.
    static bool NaFaixaDeArrasto(const QPoint& posicaoNaJanela, int larguraJanela);

    // The time of day the clock-time timer compares with; replaceable in tests.
    std::function<QTime()> Relogio = [] { return QTime::currentTime(); };
    // Which ticks of the clock-time timer start a check.
    DisparoHorarios disparoHorarios;

    // The account as the settings file last stored it, refreshed by LerAcesso.
    struct Acesso {
        std::string plano, login, senha, uf, tipo, semPub;
    } acesso;

    PictureBox* imgFundo;
    QLabel* imgLogo;
    FlatImageButton* btnFechar;
    FlatImageButton* btnSalvar;
    FlatImageButton* btnVerificar;
    QLabel* lblVersao;
    PictureBox* imgBotoesAcesso;
    PictureBox* imgBotoesNotificacoes;
    PictureBox* imgBotoesHorarios;
    PictureBox* imgBotoesPersonalizar;
    FlatImageButton* btnAcesso;
    FlatImageButton* btnNotificacoes;
    FlatImageButton* btnHorarios;
    FlatImageButton* btnPersonalizar;
    QStackedWidget* Notebook1;
    TframeAcesso* frameAcesso1;
    TframeNotificacoes* frameNotificacoes1;
    TframeHorarios* frameHorarios1;
    TframePersonalizar* framePersonalizar1;
    QWidget* pnlDescricao;
    PictureBox* JvImage1;
    QLabel* lblPubNaoVisualizadas;
    QLabel* lblAbrirSiteQuarix;
    QLabel* lblDataPub;
    QSystemTrayIcon* JvTrayIcon;
    QMenu* PopupMenu;
    QAction* Visualizar;
    QAction* VerificarAgora1;
    QAction* Restaurar;
    QAction* N1;
    QAction* Sair;
    QTimer* Horarios;
    QTimer* Intervalo;
    QTimer* BotaoVerificar;

private:
    int indiceIconeBandeja = 0;
};
