#pragma once

#include "app/Rede.h"
#include "platform/ExecucaoProtegida.h"
#include "settings/Configuracoes.h"

#include <QIcon>
#include <QTime>
#include <QWidget>
#include <array>
#include <functional>
#include <optional>
#include <string>

class QAction;
class QCloseEvent;
class QKeyEvent;
class QMouseEvent;
class QLabel;
class QMenu;
class QStackedWidget;
class QSystemTrayIcon;
class QTimer;
class Agendador;
class SinalPendencia;
struct MensagemDividida;
class FlatImageButton;
class PictureBox;
class PaginaAcesso;
class PaginaHorarios;
class PaginaNotificacoes;
class PaginaPersonalizar;

// The client's main window: the settings pages, the header buttons, the description panel of the
// last check, the tray icon with its menu, and the check timers. Closing it only hides it.
// Its operations live beside the subsystem they belong to (check/, schedule/, settings/, update/).
class TfrmClienteQuarixAlerta : public QWidget {
    Q_OBJECT
public:
    // The clock is the time of day the listed check times are compared with.
    explicit TfrmClienteQuarixAlerta(std::function<QTime()> relogio = {});
    ~TfrmClienteQuarixAlerta() override;

    void mudarAba(int indice);

    // The four settings pages, whose controls are the settings in force, saved or not. Built the
    // first time they are needed (the window shown, a check, a save); until then they cost
    // neither memory nor the font set-up they would need.
    struct Paginas {
        PaginaAcesso* acesso;
        PaginaNotificacoes* notificacoes;
        PaginaHorarios* horarios;
        PaginaPersonalizar* personalizar;
    };
    const Paginas& paginas();

    // One publication check.
    void MensagemRead();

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

    // Publications waiting (set by an alert) and their end (the site was opened).
    void MarcarPendencia();
    void EncerrarPendencia();

    // The caption band: a press here drags the borderless window.
    static bool NaFaixaDeArrasto(const QPoint& posicaoNaJanela, int larguraJanela);

    // Whether the desktop offers a notification area; replaceable in tests (the offscreen platform
    // has none). Read when the window is created and, while there is none, every few seconds.
    static std::function<bool()> BandejaDisponivel;

    static const QString avisoSemBandeja;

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

    void setVisible(bool visivel) override;

protected:
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    void montarJanela(std::function<QTime()> relogio);
    void montarCabecalho();
    void montarAbas();
    void montarPaginas();
    void montarPainelDescricao();
    void montarBandeja();
    void montarTimers(std::function<QTime()> relogio);
    void empilharControles();
    void ligarEventos();
    void ligarPaginas();
    void verificarAlteracoesAcesso();
    void mostrarPainel(const MensagemDividida& mensagem);
    void preencherPaginas(const configuracoes::Todas& lidas);
    int escolhaDeIntervalo();

    void FormClose(QCloseEvent* event);
    void FormKeyDown(QObject* destino, const QKeyEvent& tecla);
    void recolherNaBandeja();
    void avisarFaltaDeBandeja();
    void EsperaBandejaTimer();
    void verificarPaginaMostrada();

    std::optional<Paginas> paginas_;
    // A load made before the pages existed, put on them when they are built.
    std::optional<configuracoes::Todas> paginasAPreencher;
    int indiceIconeBandeja = 0;
    std::array<QIcon, 2> iconesBandeja;
    bool semBandeja = false;
    QTimer* esperaBandeja = nullptr;
    Agendador* agendador_ = nullptr;
    SinalPendencia* pendencia_ = nullptr;
    RelatorFalhas relatorAntesDaJanela;
    Rede rede_;
};
