/*
 * montarJanela prepares the frameless window and calls the other montar methods, then
 * empilharControles, which needs their controls to exist. The pages are left out: paginas()
 * builds, wires and fills them at the first call, which may come from the callbacks given to the
 * scheduler. Places are fixed pixels in a window of fixed size, so a control that grows or moves
 * must be checked against its neighbours by hand. Qt's parent links own the controls.
 */
#include "account/ui/PaginaAcesso.h"
#include "app/TfrmClienteQuarixAlerta.h"
#include "appearance/ui/PaginaNotificacoes.h"
#include "appearance/ui/PaginaPersonalizar.h"
#include "check/SinalPendencia.h"
#include "platform/Fonts.h"
#include "platform/widgets/ClickableLabel.h"
#include "platform/widgets/FlatImageButton.h"
#include "platform/widgets/Pictures.h"
#include "schedule/Agendador.h"
#include "schedule/ui/PaginaHorarios.h"

#include <QAction>
#include <QDirIterator>
#include <QGuiApplication>
#include <QLabel>
#include <QMenu>
#include <QScreen>
#include <QStackedWidget>
#include <QSystemTrayIcon>
#include <QTimer>

// Builds the main window's controls at their places; the behaviour is wired elsewhere.

namespace {

// Size of both the window and the background picture. The other places do not follow from it: the
// page area, for one, ends at 17 + 725 = 742 whatever the width.
constexpr int largura = 761;
constexpr int altura = 477;

// The parent goes first to the constructor and owns the control; the extra arguments follow it.
// The place is relative to that parent: JvImage1 at (1, 1) in the panel at (17, 411) lies at (18,
// 412) in the window.
template <class Controle, class... Argumentos>
Controle* criar(QWidget* pai, const char* nome, const QRect& lugar, Argumentos&&... argumentos) {
    auto* controle = new Controle(pai, std::forward<Argumentos>(argumentos)...);
    controle->setObjectName(nome);
    controle->setGeometry(lugar);
    return controle;
}

void pintarTexto(QLabel* rotulo, const QColor& cor) {
    QPalette paleta = rotulo->palette();
    paleta.setColor(QPalette::WindowText, cor);
    rotulo->setPalette(paleta);
}

// Labels fed with outside texts never interpret them as markup.
QLabel* criarRotulo(QLabel* rotulo, const QFont& fonte, const QString& texto) {
    rotulo->setFont(fonte);
    // Set before the text, because the default format, AutoText, would treat a text that looks
    // like HTML as rich.
    rotulo->setTextFormat(Qt::PlainText);
    rotulo->setText(texto);
    pintarTexto(rotulo, darkTextColour());
    return rotulo;
}

// An icon from the sizes rendered at build time of one of the drawings in resources/.
QIcon iconePronto(const QString& desenho) {
    QIcon icone;
    // For "bandeja_normal" this takes each bandeja_normal_*.png in the folder. Their order does
    // not matter, as QIcon chooses by the size asked for; with no match the icon is null.
    QDirIterator tamanhos(":/tray", {desenho + "_*.png"}, QDir::Files);
    while (tamanhos.hasNext())
        icone.addFile(tamanhos.next());
    return icone;
}

} // namespace

void TfrmClienteQuarixAlerta::montarJanela(std::function<QTime()> relogio) {
    setObjectName("TfrmClienteQuarixAlerta");
    setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
    setFixedSize(largura, altura);
    setWindowTitle("Sentinax - Módulo Cliente");
    QPalette paleta = palette();
    paleta.setColor(QPalette::Window, Qt::white);
    setPalette(paleta);
    setAutoFillBackground(true);
    setFont(pixelFont("Tahoma", 11));
    // Needs the fixed size set above. An available area of 1920 x 1040 at (0, 0) has its centre at
    // (959, 519), which puts the window's corner at (579, 281). Without a screen the window is not
    // moved.
    if (const QScreen* tela = QGuiApplication::primaryScreen()) {
        QRect area(QPoint(0, 0), size());
        area.moveCenter(tela->availableGeometry().center());
        move(area.topLeft());
    }

    montarCabecalho();
    montarAbas();
    montarPaginas();
    montarPainelDescricao();
    montarBandeja();
    montarTimers(std::move(relogio));
    empilharControles();
}

void TfrmClienteQuarixAlerta::montarCabecalho() {
    imgFundo = criar<PictureBox>(this, "imgFundo", QRect(0, 0, largura, altura),
                                 ":/resources/principal_fundo.svg");
    imgLogo = criar<QLabel>(this, "imgLogo", QRect(1, 0, 759, 43));
    imgLogo->setAlignment(Qt::AlignCenter);
    imgLogo->setScaledContents(false);
    // The header belongs to the caption band: presses on it drag the window.
    imgLogo->setAttribute(Qt::WA_TransparentForMouseEvents);

    btnFechar = criar<FlatImageButton>(this, "btnFechar", QRect(724, 10, 29, 23),
                                       ":/resources/botao_fechar.svg");
    btnFechar->setToolTip("Fechar Sentinax");
    btnSalvar = criar<FlatImageButton>(this, "btnSalvar", QRect(15, 49, 33, 30),
                                       ":/resources/principal_salvar.svg");
    btnSalvar->setToolTip("Salvar configurações");
    // Only this button gets a second picture: ligarEventos turns it on and off as the manual check
    // becomes available.
    btnVerificar = criar<FlatImageButton>(this, "btnVerificar", QRect(65, 49, 34, 31),
                                          ":/resources/principal_verificar.svg",
                                          ":/resources/principal_verificar_inativo.svg");
    btnVerificar->setToolTip("Verificar publicações agora (Intervalo de 15 minutos)");

    lblVersao = criarRotulo(criar<QLabel>(this, "lblVersao", QRect(644, 57, 97, 16)),
                            pixelFont("Tahoma", 11), "Versão 0.0.0");
    lblVersao->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
}

void TfrmClienteQuarixAlerta::montarAbas() {
    // The four strips share one place, so the tab that looks selected depends on which strip is on
    // top.
    const QRect faixa(17, 145, 464, 24);
    imgBotoesAcesso =
        criar<PictureBox>(this, "imgBotoesAcesso", faixa, ":/resources/abas_acesso.svg");
    imgBotoesNotificacoes = criar<PictureBox>(this, "imgBotoesNotificacoes", faixa,
                                              ":/resources/abas_notificacoes.svg");
    imgBotoesHorarios =
        criar<PictureBox>(this, "imgBotoesHorarios", faixa, ":/resources/abas_horarios.svg");
    imgBotoesPersonalizar = criar<PictureBox>(this, "imgBotoesPersonalizar", faixa,
                                              ":/resources/abas_personalizar.svg");

    // These buttons get no picture: the strip beneath draws the tabs, and the places must match
    // its drawing.
    btnAcesso = criar<FlatImageButton>(this, "btnAcesso", QRect(18, 146, 115, 23));
    btnNotificacoes = criar<FlatImageButton>(this, "btnNotificacoes", QRect(134, 146, 114, 23));
    btnHorarios = criar<FlatImageButton>(this, "btnHorarios", QRect(250, 146, 114, 23));
    btnPersonalizar = criar<FlatImageButton>(this, "btnPersonalizar", QRect(366, 146, 114, 23));
}

void TfrmClienteQuarixAlerta::montarPaginas() {
    // Starts at 168, the strip's last row (145 + 24 - 1), so the two overlap by one pixel. It
    // stays empty until paginas() adds the pages.
    Notebook1 = criar<QStackedWidget>(this, "Notebook1", QRect(17, 168, 725, 233));
}

// Builds the pages once and returns the same set afterwards. paginas_ is assigned before the
// wiring and the filling, so a call to paginas() from inside either finds the pages instead of
// building them again.
const TfrmClienteQuarixAlerta::Paginas& TfrmClienteQuarixAlerta::paginas() {
    if (paginas_)
        return *paginas_;
    const auto nomear = [](QWidget* pagina, const char* nome) {
        pagina->setObjectName(nome);
        return pagina;
    };
    paginas_ = Paginas{new PaginaAcesso(Notebook1), new PaginaNotificacoes(Notebook1),
                       new PaginaHorarios(Notebook1), new PaginaPersonalizar(Notebook1)};
    // The order here fixes the stack's indexes: 0 access, 1 notifications, 2 schedules, 3
    // personalising.
    for (QWidget* pagina : {nomear(paginas_->acesso, "frameAcesso1"),
                            nomear(paginas_->notificacoes, "frameNotificacoes1"),
                            nomear(paginas_->horarios, "frameHorarios1"),
                            nomear(paginas_->personalizar, "framePersonalizar1")})
        Notebook1->addWidget(pagina);
    Notebook1->setCurrentIndex(0);
    // Wired before the filling, so a signal the schedule page may send while it is filled already
    // reaches ProgramarTimers.
    ligarPaginas();
    if (paginasAPreencher) {
        preencherPaginas(*paginasAPreencher);
        paginasAPreencher.reset();
    }
    return *paginas_;
}

void TfrmClienteQuarixAlerta::montarPainelDescricao() {
    pnlDescricao = criar<QWidget>(this, "pnlDescricao", QRect(17, 411, 725, 50));
    // Hidden explicitly, as a child would otherwise appear along with the window.
    pnlDescricao->hide();
    JvImage1 = criar<PictureBox>(pnlDescricao, "JvImage1", QRect(1, 1, 723, 48),
                                 ":/resources/principal_descricao.svg");

    lblPubNaoVisualizadas =
        criarRotulo(criar<QLabel>(pnlDescricao, "lblPubNaoVisualizadas", QRect(61, 7, 298, 18)),
                    pixelFont("Calibri", 15), "Você possui 10.000 publicações não visualizadas.");
    // Must stay a ClickableLabel, though criarRotulo returns it as a QLabel: ligarEventos casts it
    // back to reach its signals.
    lblAbrirSiteQuarix = criarRotulo(
        criar<ClickableLabel>(pnlDescricao, "lblAbrirSiteQuarix", QRect(371, 7, 208, 18)),
        pixelFont("Calibri", 15), "Clique aqui para abri-la(s) no site.");
    // Comes after criarRotulo, which paints the text in the common dark colour.
    pintarTexto(lblAbrirSiteQuarix, QColor(34, 66, 160));
    lblDataPub = criarRotulo(criar<QLabel>(pnlDescricao, "lblDataPub", QRect(61, 29, 184, 14)),
                             pixelFont("Calibri", 12), "Última em 03/09/2009, ás 14:25:00.");
    // The labels fit their texts when the panel is filled, not here: measuring text would load
    // the fonts while the window still waits hidden in the tray.
}

void TfrmClienteQuarixAlerta::montarBandeja() {
    // The order counts: 0 is the normal icon, 1 the pending one, and VisualizarClick tests for
    // index 1.
    iconesBandeja = {iconePronto("bandeja_normal"), iconePronto("bandeja_pendente")};
    setWindowIcon(iconesBandeja[0]);

    PopupMenu = new QMenu(this);
    PopupMenu->setObjectName("PopupMenu");
    const auto item = [this](const char* nome, const QString& texto) {
        QAction* acao = PopupMenu->addAction(texto);
        acao->setObjectName(nome);
        return acao;
    };
    // The & marks each item's key: V, A, R and S, which must stay different from one another.
    Visualizar = item("Visualizar", "&Visualizar Publicações");
    Visualizar->setEnabled(false);
    VerificarAgora1 = item("VerificarAgora1", "Verificar &Agora");
    Restaurar = item("Restaurar", "&Restaurar");
    N1 = PopupMenu->addSeparator();
    N1->setObjectName("N1");
    Sair = item("Sair", "&Sair do Sentinax");

    JvTrayIcon = new QSystemTrayIcon(iconesBandeja[0], this);
    JvTrayIcon->setObjectName("JvTrayIcon");
    JvTrayIcon->setToolTip("Sentinax");
    // The tray icon does not take ownership of the menu; the window, its parent, does.
    JvTrayIcon->setContextMenu(PopupMenu);
    JvTrayIcon->show();
}

void TfrmClienteQuarixAlerta::montarTimers(std::function<QTime()> relogio) {
    // The callbacks read the pages at each call, so the scheduler works with what they hold then,
    // not with a copy from the start. The second tells whether login, password and state are all
    // filled in.
    Agendador::Fontes fontes{std::move(relogio),
                             [this] {
                                 const configuracoes::Acesso acesso = paginas().acesso->valores();
                                 return !acesso.login.isEmpty() && !acesso.senha.isEmpty() &&
                                        !acesso.uf.isEmpty();
                             },
                             [this] { return paginas().horarios->valores().horarios; }};
    // Calling an empty std::function throws, so a missing clock is replaced by the system's time.
    if (!fontes.relogio)
        fontes.relogio = [] { return QTime::currentTime(); };
    agendador_ = new Agendador(std::move(fontes), this);
    pendencia_ = new SinalPendencia(this);
    esperaBandeja = new QTimer(this);
    esperaBandeja->setObjectName("esperaBandeja");
    // Five seconds between timeouts; the timer is only prepared here, not started.
    esperaBandeja->setInterval(5000);
}

// Each raise() puts a control above its siblings, so the last in the list ends on top.
// imgBotoesAcesso comes after imgFundo and is the strip seen first, matching page 0. The tab
// buttons must come after it, or the picture would lie over them and take their clicks.
void TfrmClienteQuarixAlerta::empilharControles() {
    // From bottom to top: the background hides the logo and the strips of the other tabs until
    // one of them is brought to the front.
    for (QWidget* controle : std::initializer_list<QWidget*>{
             imgLogo, imgBotoesNotificacoes, imgBotoesHorarios, imgBotoesPersonalizar, imgFundo,
             btnSalvar, btnFechar, imgBotoesAcesso, btnAcesso, btnNotificacoes, btnHorarios,
             btnPersonalizar, btnVerificar, lblVersao, Notebook1, pnlDescricao})
        controle->raise();
}
