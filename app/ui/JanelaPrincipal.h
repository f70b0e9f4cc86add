#pragma once

#include "update/LogoJpeg.h"

#include <QIcon>
#include <QWidget>
#include <array>
#include <functional>
#include <optional>

class QAction;
class QCloseEvent;
class QKeyEvent;
class QLabel;
class QMenu;
class QMouseEvent;
class QStackedWidget;
class QSystemTrayIcon;
class QTimer;
class ClickableLabel;
class FlatImageButton;
class PictureBox;
struct MensagemDividida;

// The client's main window, a view: the header with the logo and the save, check-now and close
// buttons, the tab strip over the four settings pages, the description panel of the last check,
// and the tray icon with its menu. It tells what the user asks for; it decides nothing else.
// Closing it only hides it. Withdrawn into the tray it holds only the tray icon, its menu and the
// description panel: the rest is built before it is first shown or its pages are asked for.
class JanelaPrincipal : public QWidget {
    Q_OBJECT
public:
    // The settings pages, in the order of the tab strip.
    enum class Pagina { Acesso, Notificacoes, Horarios, Personalizar };

    // Whether the desktop offers a notification area: read at the window's start and, while there
    // is none, every few seconds.
    explicit JanelaPrincipal(std::function<bool()> bandejaDisponivel);

    // Where the settings pages are created: a page must have its parent from the start, since a
    // control with a style sheet of its own takes its font from the parent it had then.
    QWidget* paiDasPaginas();
    // The settings pages, in the order of Pagina.
    void adicionarPaginas(const std::array<QWidget*, 4>& paginas);
    Pagina paginaMostrada() const;
    // Brings the page's tab strip to the front and shows the page.
    void mostrarPagina(Pagina pagina);

    // The end of the window's creation: hidden, and withdrawn into the notification area unless
    // the user is to see it now; without a notification area it says why and is not withdrawn.
    // True when withdrawn: the start then shows no window. The window keeps its normal state
    // while hidden: a window manager told it starts minimised may take the first restore as a
    // minimised window, which the window would then withdraw again.
    bool recolherNaPartida(bool mostrar);

    void mostrarVersao(const QString& versao);
    // The logo lies under the background until it arrives; it is decoded once the header is built.
    void mostrarLogo(JpegEstrito logo);
    // Check now, by the button and the menu item.
    void habilitarVerificacao(bool habilitada);
    // While the account is being validated: a busy cursor, the save button and the tabs disabled,
    // so that it is not sent twice; the window can still be moved, hidden and quit.
    void mostrarValidando(bool validando);

    void mostrarLinkDoPainel(bool visivel);
    void mostrarPainel(const MensagemDividida& mensagem);

    // Publications waiting: tray image 1 and the menu item that opens them enabled.
    void marcarPendencia();
    // The site was opened: tray image 0 and the description panel hidden.
    void encerrarPendencia();
    // The panel's link opened the site: its menu item waits for the next alert.
    void desabilitarVisualizar();
    // Tray icon image: 0 nothing waiting, 1 publications pending.
    int indiceIconeBandeja() const { return indiceIconeBandeja_; }

    // The caption band: a press here drags the borderless window.
    static bool naFaixaDeArrasto(const QPoint& posicaoNaJanela, int larguraJanela);
    static const QString avisoSemBandeja;

    void setVisible(bool visivel) override;

Q_SIGNALS:
    // About to be shown: the pages must exist by then.
    void paginasNecessarias();
    void abaPedida(JanelaPrincipal::Pagina pagina);
    void salvarPedido();
    void fecharPedido();
    void verificacaoPedida();
    void siteDoPainelPedido();
    void saidaPedida();

protected:
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    // The controls only a window in sight needs, built once.
    void montarControles();
    void montarCabecalho();
    void montarAbas();
    void montarPainelDescricao();
    void montarBandeja();
    void empilharControles();
    void ligarEventos();
    void desenharLogo();

    void ordenarTab();
    void recolherAoFechar(QCloseEvent* event);
    // The window's own keys: Escape closes it as its close button does, Ctrl+Tab, Ctrl+Shift+Tab,
    // Ctrl+PgDn and Ctrl+PgUp change the page as its tabs do, Enter moves the focus on. True
    // when the key was used up.
    bool tratarTecla(QObject* destino, const QKeyEvent& tecla);
    static bool pressionaComEnter(const QWidget* controle);
    void pedirAbaVizinha(int passo);
    void restaurarPelaBandeja();
    void restaurar();
    void visualizarPublicacoes();
    void realcarLinkDoPainel();
    void apagarLinkDoPainel();
    void destacarLink(bool sobOPonteiro);
    void definirIconeBandeja(int indice);
    void recolherNaBandeja();
    void avisarFaltaDeBandeja();
    void procurarBandeja();

    std::function<bool()> bandejaDisponivel_;
    bool controlesMontados_ = false;
    PictureBox* imgFundo_ = nullptr;
    QLabel* imgLogo_ = nullptr;
    FlatImageButton* btnFechar_ = nullptr;
    FlatImageButton* btnSalvar_ = nullptr;
    FlatImageButton* btnVerificar_ = nullptr;
    QLabel* lblVersao_ = nullptr;
    std::array<PictureBox*, 4> imgBotoes_{};
    std::array<FlatImageButton*, 4> btnAbas_{};
    QStackedWidget* pilhaPaginas_ = nullptr;
    // What the header shows once built.
    QString textoVersao_ = QStringLiteral("Versão 0.0.0");
    std::optional<JpegEstrito> logo_;
    QWidget* pnlDescricao_;
    QLabel* lblPubNaoVisualizadas_;
    ClickableLabel* lblAbrirSiteQuarix_;
    QLabel* lblDataPub_;
    QSystemTrayIcon* icone_;
    QMenu* menu_;
    QAction* visualizar_;
    QAction* verificarAgora_;
    QAction* restaurar_;
    QAction* sair_;
    QTimer* esperaBandeja_;
    std::array<QIcon, 2> iconesBandeja_;
    int indiceIconeBandeja_ = 0;
    bool semBandeja_ = false;
};
