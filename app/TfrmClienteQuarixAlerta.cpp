/*
 * Runs the main window's life: construction builds it and loads the settings, tab changes and
 * saves first pass through a check, and closing or minimising withdraws it. A refused step throws
 * AbortoSilencioso, which skips the rest of the calling handler. Pages are built on demand by
 * paginas(), so code that touches their controls goes through it. The failure reporter and the
 * global window pointer belong to the whole program and are handed back on destruction.
 */
#include "app/TfrmClienteQuarixAlerta.h"

#include "account/AlteracoesAcesso.h"
#include "account/ui/PaginaAcesso.h"
#include "app/InstanciaUnica.h"
#include "app/Janelas.h"
#include "appearance/ui/PaginaNotificacoes.h"
#include "appearance/ui/PaginaPersonalizar.h"
#include "platform/Caixas.h"
#include "platform/ExecucaoProtegida.h"
#include "platform/widgets/FlatImageButton.h"
#include "platform/widgets/Pictures.h"
#include "schedule/ui/PaginaHorarios.h"
#include "settings/AlteracoesPagina.h"
#include "settings/Configuracoes.h"
#include "settings/IniFile.h"
#include "settings/SettingsPath.h"

#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QStackedWidget>
#include <QSystemTrayIcon>
#include <QWindow>

std::function<bool()> TfrmClienteQuarixAlerta::BandejaDisponivel = [] {
    return QSystemTrayIcon::isSystemTrayAvailable();
};

TfrmClienteQuarixAlerta::TfrmClienteQuarixAlerta(std::function<QTime()> relogio) {
    frmClienteQuarixAlerta = this;
    // From now on a failure is only logged: the window must never be covered by error boxes.
    relatorAntesDaJanela = substituirRelatorFalhas({});
    RegistrarJanelaPrincipal();
    montarJanela(std::move(relogio));
    ligarEventos();
    // Comes last because it works on the controls built above; being guarded, a failed start-up
    // step does not abort the construction of the window.
    executarProtegido([this] { FormCreate(); });
}

TfrmClienteQuarixAlerta::~TfrmClienteQuarixAlerta() {
    // Cleared only while it still points here, so that another window registered since then keeps
    // its place.
    if (frmClienteQuarixAlerta == this)
        frmClienteQuarixAlerta = nullptr;
    substituirRelatorFalhas(relatorAntesDaJanela);
}

void TfrmClienteQuarixAlerta::FormCreate() {
    // Loaded before the timers are armed, because the check interval comes from these settings.
    CarregarConfiguracoes();
    ProgramarTimers();
    VerificarAtualizacao();
    if (!BandejaDisponivel()) {
        // Without a notification area a withdrawn window could never be reached again.
        avisarFaltaDeBandeja();
        setWindowState(Qt::WindowNoState);
        return;
    }
    hide();
    // The window is already hidden, so this state takes effect only when it is next shown;
    // changing to minimized still reaches changeEvent.
    setWindowState(frmPrimeiroAcesso ? Qt::WindowNoState : Qt::WindowMinimized);
}

void TfrmClienteQuarixAlerta::setVisible(bool visivel) {
    // Built before the base class shows anything, so the window never appears without its pages;
    // hiding does not build them.
    if (visivel)
        paginas();
    QWidget::setVisible(visivel);
}

void TfrmClienteQuarixAlerta::mudarAba(int indice) {
    paginas();
    const std::array<PictureBox*, 4> faixas{imgBotoesAcesso, imgBotoesNotificacoes,
                                            imgBotoesHorarios, imgBotoesPersonalizar};
    // at() throws for an index outside 0 to 3, before the page check has run or anything on screen
    // has moved.
    PictureBox* faixa = faixas.at(static_cast<std::size_t>(indice));
    verificarPaginaMostrada();
    // The chosen strip goes to the top, then the four buttons are raised again below, or the strip
    // would cover them.
    faixa->raise();
    Notebook1->setCurrentIndex(indice);
    for (FlatImageButton* botao : {btnAcesso, btnNotificacoes, btnHorarios, btnPersonalizar})
        botao->raise();
}

// A silent abort from the page's check leaves the page shown.
void TfrmClienteQuarixAlerta::verificarPaginaMostrada() {
    const Paginas& paginas = this->paginas();
    // The numbers are those mudarAba receives: 0 access, 1 notifications, 2 times, 3 appearance.
    // The check concerns the page being left, so it must run before the index changes.
    switch (Notebook1->currentIndex()) {
    case 0:
        verificarAlteracoesAcesso();
        break;
    case 1:
        VerificarAlteracoes(paginas.notificacoes->valores());
        break;
    case 2:
        VerificarAlteracoes(paginas.horarios->valores());
        break;
    case 3:
        VerificarAlteracoes(paginas.personalizar->valores());
        break;
    }
}

// An account saved again, accepted or not, shows the stored type and plan; the typed fields stay
// as typed.
void TfrmClienteQuarixAlerta::verificarAlteracoesAcesso() {
    PaginaAcesso& acesso = *paginas().acesso;
    switch (VerificarAlteracoesAcesso(acesso.valores(), rede_.servico())) {
    case AlteracoesAcesso::Incompleto:
        acesso.focarUsuario();
        // Throwing, unlike the return for Mantido, stops the caller too: mudarAba does not switch
        // pages and btnSalvarClick writes nothing.
        throw AbortoSilencioso();
    case AlteracoesAcesso::Mantido:
        return;
    case AlteracoesAcesso::Validado:
        break;
    }
    // Plan and type are read back from the file, not from the page, so the page ends up showing
    // what is stored. Plan "1" hides the contract group.
    if (configuracoes::lerPlano(IniFile(settingsFilePath())) == "1")
        acesso.OcultarGrupoContrato();
    else
        acesso.ExibirGrupoContrato();
    BaixarLogo();
    acesso.SelecionarTipo(configuracoes::lerAcesso(IniFile(settingsFilePath())).tipo);
}

void TfrmClienteQuarixAlerta::btnSalvarClick() {
    // The account goes first because it can abort the save before the other settings are written;
    // the final reload brings the pages in line with the file.
    verificarAlteracoesAcesso();
    GravarConfiguracoes();
    CarregarConfiguracoes();
}

void TfrmClienteQuarixAlerta::btnFecharClick() {
    if (MostrarConfirmacao(
            "Você alterou as configurações do programa.",
            "Deseja gravar essas alterações agora? Se clicar em \"Não\", as mudanças serão "
            "descartadas e voltarão ao estado anterior."))
        GravarConfiguracoes();
    else
        CarregarConfiguracoes();
    close();
}

void TfrmClienteQuarixAlerta::FormClose(QCloseEvent* event) {
    // Ignoring the event stops Qt from carrying out the close; the window is only withdrawn, and
    // without a notification area it is minimized so it stays reachable.
    event->ignore();
    if (semBandeja)
        showMinimized();
    else
        hide();
}

void TfrmClienteQuarixAlerta::FormKeyDown(QObject* destino, const QKeyEvent& tecla) {
    if (tecla.key() != Qt::Key_Return && tecla.key() != Qt::Key_Enter)
        return;
    // Only the first delivery: the key then goes on to the control it was meant for, and when
    // that control passes it up to its parents the focus must not move again.
    QWidget* foco = QApplication::focusWidget();
    // Return in a focused field matches the field and moves the focus; when the field passes the
    // key up, its parent no longer equals the focus widget. With no focus at all, only the
    // window's own delivery counts.
    if (destino == foco || (!foco && destino == this))
        focusNextChild();
}

bool TfrmClienteQuarixAlerta::NaFaixaDeArrasto(const QPoint& posicaoNaJanela, int larguraJanela) {
    // The band leaves 42 pixels free on the left and 80 on the right: in a window 500 wide, x from
    // 43 to 419 drags, with y below 42. At a width of 123 or less nothing matches.
    return posicaoNaJanela.y() < 42 && posicaoNaJanela.x() > 42 &&
           posicaoNaJanela.x() < larguraJanela - 80;
}

void TfrmClienteQuarixAlerta::closeEvent(QCloseEvent* event) {
    executarProtegido([&] { FormClose(event); });
}

void TfrmClienteQuarixAlerta::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    executarProtegido([&] {
        // State changes also arrive when the window is restored; only the minimized state
        // withdraws it.
        if (event->type() == QEvent::WindowStateChange && isMinimized())
            recolherNaBandeja();
    });
}

void TfrmClienteQuarixAlerta::mousePressEvent(QMouseEvent* event) {
    executarProtegido([&] {
        // windowHandle() is null until the native window exists. From here the window system
        // carries out the drag, so no mouse move handling is needed.
        if (event->button() == Qt::LeftButton &&
            NaFaixaDeArrasto(event->position().toPoint(), width()) && windowHandle())
            windowHandle()->startSystemMove();
    });
}

bool TfrmClienteQuarixAlerta::eventFilter(QObject* objeto, QEvent* evento) {
    if (evento->type() == QEvent::KeyPress) {
        const auto* controle = qobject_cast<QWidget*>(objeto);
        // Keys meant for controls in other windows, such as a dialog's, must not move the focus
        // here.
        if (controle && controle->window() == this)
            executarProtegido([&] { FormKeyDown(objeto, static_cast<QKeyEvent&>(*evento)); });
    }
    // The event is never consumed, so Return still reaches the control after the focus has moved.
    return false;
}
