/*
 * Turns clicks and keys on the main window into signals and carries out what its owner then asks
 * for. A click on a tab, or Ctrl+Tab, only emits abaPedida; the page changes when mostrarPagina is
 * called. The header, tabs and page stack exist only after montarControles, which paiDasPaginas
 * and setVisible both run, while the panel is there from the constructor; so some methods keep a
 * value or test a pointer first. Key presses pass through eventFilter, which hands those of this
 * window to tratarTecla before the focused control gets them.
 */
#include "app/ui/JanelaPrincipal.h"

#include "check/DivisaoMensagem.h"
#include "platform/ExecucaoProtegida.h"
#include "platform/widgets/AccessibleRoles.h"
#include "platform/widgets/ClickableLabel.h"
#include "platform/widgets/FlatImageButton.h"
#include "platform/widgets/OrdemTab.h"
#include "platform/widgets/Pictures.h"

#include <QApplication>
#include <QCloseEvent>
#include <QImage>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPixmap>
#include <QStackedWidget>
#include <QWindow>

// What the main window does by itself: its tabs, header, panel, keys, drag and close.

namespace {

// The same blue that montarPainelDescricao gives the link at first; change both together, or the
// link alters its colour after the pointer has once left it.
const QColor corDoLink(34, 66, 160);
const QColor corDoLinkSobOPonteiro(255, 0, 0);

} // namespace

void JanelaPrincipal::ligarEventos() {
    // The index is captured by value, so each button keeps its own number, 0 to 3, in the order of
    // Pagina.
    for (int indice = 0; indice < int(btnAbas_.size()); ++indice)
        connect(btnAbas_[std::size_t(indice)], &QAbstractButton::clicked, this,
                protegido([this, indice] { Q_EMIT abaPedida(Pagina(indice)); }));
    connect(btnSalvar_, &QAbstractButton::clicked, this,
            protegido([this] { Q_EMIT salvarPedido(); }));
    connect(btnFechar_, &QAbstractButton::clicked, this,
            protegido([this] { Q_EMIT fecharPedido(); }));
    connect(btnVerificar_, &QAbstractButton::clicked, this,
            protegido([this] { Q_EMIT verificacaoPedida(); }));
    connect(lblAbrirSiteQuarix_, &ClickableLabel::clicked, this,
            protegido([this] { Q_EMIT siteDoPainelPedido(); }));
    connect(lblAbrirSiteQuarix_, &ClickableLabel::entered, this,
            protegido([this] { realcarLinkDoPainel(); }));
    connect(lblAbrirSiteQuarix_, &ClickableLabel::left, this,
            protegido([this] { apagarLinkDoPainel(); }));
    // Key preview: the window sees every key before the focused control does.
    qApp->installEventFilter(this);
}

// The stack is made by montarControles, which returns at once when it has already run, so this may
// be called repeatedly.
QWidget* JanelaPrincipal::paiDasPaginas() {
    montarControles();
    return pilhaPaginas_;
}

// The stack numbers pages in the order they are added, which is what lets Pagina and the stack's
// index be cast into each other. The stack must exist by now.
void JanelaPrincipal::adicionarPaginas(const std::array<QWidget*, 4>& paginas) {
    for (QWidget* pagina : paginas)
        pilhaPaginas_->addWidget(pagina);
    pilhaPaginas_->setCurrentIndex(0);
    ordenarTab();
}

// Tab goes through the header's buttons and the tabs, the shown page in its own order, the
// panel's link and the close button; the pages were made after the header.
void JanelaPrincipal::ordenarTab() {
    QList<QWidget*> ordem{btnSalvar_, btnVerificar_};
    ordem.append(QList<QWidget*>(btnAbas_.begin(), btnAbas_.end()));
    ordem.append(controlesComTab(*pilhaPaginas_));
    ordem.append({lblAbrirSiteQuarix_, btnFechar_});
    encadearTab(ordem);
}

// Meaningful only once pages were added: an empty stack has index -1, which is no Pagina.
JanelaPrincipal::Pagina JanelaPrincipal::paginaMostrada() const {
    return Pagina(pilhaPaginas_->currentIndex());
}

void JanelaPrincipal::mostrarPagina(Pagina pagina) {
    const int indice = int(pagina);
    // The four strips share one rectangle, so raising one covers the others. It would cover the
    // tab buttons too, hence they are raised again after it.
    imgBotoes_.at(std::size_t(indice))->raise();
    pilhaPaginas_->setCurrentIndex(indice);
    for (std::size_t aba = 0; aba < btnAbas_.size(); ++aba) {
        btnAbas_[aba]->raise();
        accessibleRoles::setPageTab(*btnAbas_[aba], int(aba) == indice);
    }
}

// The text is kept because the label may not be built yet; montarCabecalho then reads it from
// textoVersao_.
void JanelaPrincipal::mostrarVersao(const QString& versao) {
    textoVersao_ = "Versão " + versao;
    if (lblVersao_)
        lblVersao_->setText(textoVersao_);
}

// Before the controls are built the logo is only stored, and montarControles draws it at its end.
void JanelaPrincipal::mostrarLogo(JpegEstrito logo) {
    logo_ = std::move(logo);
    if (controlesMontados_)
        desenharLogo();
}

void JanelaPrincipal::desenharLogo() {
    // Requires logo_ to hold a value. It is emptied whether or not decoding worked, and a null
    // image leaves the header as it was.
    const QImage imagem = logo_->decodificar();
    logo_.reset();
    if (imagem.isNull())
        return;
    imgLogo_->setPixmap(QPixmap::fromImage(imagem));
    // The close button stays above it.
    imgLogo_->raise();
    btnFechar_->raise();
}

void JanelaPrincipal::habilitarVerificacao(bool habilitada) {
    // The menu item holds the state: a button built later copies it in montarCabecalho.
    verificarAgora_->setEnabled(habilitada);
    if (btnVerificar_)
        btnVerificar_->setEnabled(habilitada);
}

void JanelaPrincipal::mostrarValidando(bool validando) {
    btnSalvar_->setEnabled(!validando);
    // Disabling the tabs also stops Ctrl+Tab, since pedirAbaVizinha looks at the first tab button.
    for (FlatImageButton* aba : btnAbas_)
        aba->setEnabled(!validando);
    if (validando)
        setCursor(Qt::BusyCursor);
    else
        unsetCursor();
}

void JanelaPrincipal::mostrarLinkDoPainel(bool visivel) {
    lblAbrirSiteQuarix_->setVisible(visivel);
}

void JanelaPrincipal::mostrarPainel(const MensagemDividida& mensagem) {
    lblPubNaoVisualizadas_->setText(mensagem.contagem);
    lblPubNaoVisualizadas_->adjustSize();
    lblDataPub_->setText(mensagem.data);
    lblDataPub_->adjustSize();
    lblAbrirSiteQuarix_->adjustSize();
    // The link follows the count's text, so that label must be fitted first: at x 61 and 250 wide,
    // it puts the link at 61 + 250 + 5 = 316.
    lblAbrirSiteQuarix_->move(lblPubNaoVisualizadas_->x() + lblPubNaoVisualizadas_->width() + 5,
                              lblAbrirSiteQuarix_->y());
    pnlDescricao_->show();
    // Paints at once instead of waiting for the event loop.
    repaint();
    accessibleRoles::announceNameChange(*lblPubNaoVisualizadas_);
    accessibleRoles::announceNameChange(*lblDataPub_);
}

void JanelaPrincipal::realcarLinkDoPainel() {
    destacarLink(true);
}

void JanelaPrincipal::apagarLinkDoPainel() {
    destacarLink(false);
}

// Under the pointer the link turns red and underlined; away from it, it is plain again.
void JanelaPrincipal::destacarLink(bool sobOPonteiro) {
    QPalette paleta = lblAbrirSiteQuarix_->palette();
    paleta.setColor(QPalette::WindowText, sobOPonteiro ? corDoLinkSobOPonteiro : corDoLink);
    lblAbrirSiteQuarix_->setPalette(paleta);
    QFont fonte = lblAbrirSiteQuarix_->font();
    fonte.setUnderline(sobOPonteiro);
    if (!sobOPonteiro) {
        fonte.setBold(false);
        fonte.setItalic(false);
        fonte.setStrikeOut(false);
    }
    lblAbrirSiteQuarix_->setFont(fonte);
    if (sobOPonteiro)
        lblAbrirSiteQuarix_->setCursor(Qt::PointingHandCursor);
    else
        lblAbrirSiteQuarix_->unsetCursor();
}

// show, hide and showMinimized come through here. Controls and pages are prepared before the base
// call, so the window does not appear without them.
void JanelaPrincipal::setVisible(bool visivel) {
    if (visivel) {
        montarControles();
        Q_EMIT paginasNecessarias();
        // Keyboard users start where Tab starts: a key pressed at once must not close the window.
        if (!focusWidget())
            btnSalvar_->setFocus(Qt::OtherFocusReason);
    }
    QWidget::setVisible(visivel);
}

void JanelaPrincipal::recolherAoFechar(QCloseEvent* event) {
    // An accepted close event would let Qt go on with the close; here the window is only hidden,
    // or minimised when semBandeja_ is set.
    event->ignore();
    if (semBandeja_)
        showMinimized();
    else
        hide();
}

bool JanelaPrincipal::tratarTecla(QObject* destino, const QKeyEvent& tecla) {
    // Only the first delivery: the key then goes on to the control it was meant for, and when
    // that control passes it up to its parents it must not act again.
    QWidget* foco = QApplication::focusWidget();
    // With a focused control only the delivery to it counts; with none, only the one to the window
    // itself.
    if (destino != foco && (foco || destino != this))
        return false;
    // The keypad flag is dropped so that it does not make a key count as modified.
    const Qt::KeyboardModifiers modificadores = tecla.modifiers() & ~Qt::KeypadModifier;
    if (modificadores == Qt::NoModifier && tecla.key() == Qt::Key_Escape) {
        Q_EMIT fecharPedido();
        return true;
    }
    if (modificadores & Qt::ControlModifier) {
        // Shift+Tab may arrive as Key_Backtab or as Key_Tab with Shift, so both forms go back.
        const bool voltar = tecla.key() == Qt::Key_Backtab || tecla.key() == Qt::Key_PageUp ||
                            (tecla.key() == Qt::Key_Tab && (modificadores & Qt::ShiftModifier));
        const bool avancar =
            !voltar && (tecla.key() == Qt::Key_Tab || tecla.key() == Qt::Key_PageDown);
        if (!voltar && !avancar)
            return false;
        pedirAbaVizinha(avancar ? 1 : -1);
        return true;
    }
    // Enter moves on from a field; a button or a link it presses.
    if ((tecla.key() == Qt::Key_Return || tecla.key() == Qt::Key_Enter) && !pressionaComEnter(foco))
        focusNextChild();
    // Enter is not used up: it still goes on to the control it was sent to, even after the focus
    // has moved.
    return false;
}

// False for null, so Enter with nothing focused moves the focus too.
bool JanelaPrincipal::pressionaComEnter(const QWidget* controle) {
    return qobject_cast<const FlatImageButton*>(controle) ||
           (qobject_cast<const ClickableLabel*>(controle) &&
            controle->focusPolicy() != Qt::NoFocus);
}

// The tab beside the shown one, as a click on it asks for it: the page shown may keep itself.
void JanelaPrincipal::pedirAbaVizinha(int passo) {
    if (!controlesMontados_ || !btnAbas_[0]->isEnabled())
        return;
    const int quantas = int(btnAbas_.size());
    // Adding the count before the remainder keeps it from going negative: from page 0 with step
    // -1, (0 - 1 + 4) % 4 = 3, the last page.
    Q_EMIT abaPedida(Pagina((int(paginaMostrada()) + passo + quantas) % quantas));
}

// For the window's width of 761 this takes x from 43 to 680 and y up to 41, leaving out the close
// button at x 724.
bool JanelaPrincipal::naFaixaDeArrasto(const QPoint& posicaoNaJanela, int larguraJanela) {
    return posicaoNaJanela.y() < 42 && posicaoNaJanela.x() > 42 &&
           posicaoNaJanela.x() < larguraJanela - 80;
}

void JanelaPrincipal::closeEvent(QCloseEvent* event) {
    executarProtegido([&] { recolherAoFechar(event); });
}

void JanelaPrincipal::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    executarProtegido([&] {
        // Restoring also raises this event, so the minimised state is checked as well.
        if (event->type() == QEvent::WindowStateChange && isMinimized())
            recolherNaBandeja();
    });
}

void JanelaPrincipal::mousePressEvent(QMouseEvent* event) {
    executarProtegido([&] {
        // windowHandle is null until the native window exists. The window system carries out the
        // move itself.
        if (event->button() == Qt::LeftButton &&
            naFaixaDeArrasto(event->position().toPoint(), width()) && windowHandle())
            windowHandle()->startSystemMove();
    });
}

bool JanelaPrincipal::eventFilter(QObject* objeto, QEvent* evento) {
    if (evento->type() == QEvent::KeyPress) {
        // The filter sits on the application, so it also sees keys for other windows and for
        // objects that are not widgets; those pass on unhandled.
        const auto* controle = qobject_cast<QWidget*>(objeto);
        bool tratada = false;
        if (controle && controle->window() == this)
            executarProtegido(
                [&] { tratada = tratarTecla(objeto, static_cast<QKeyEvent&>(*evento)); });
        return tratada;
    }
    return false;
}
