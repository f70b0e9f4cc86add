/*
 * Shows each alert as a box in the corner of the screen, or through the desktop's notifications
 * under Wayland. It knows nothing of the account: the request brings the function that opens the
 * site, and exibir keeps it for a click on the box or hands a copy to the notification. The colour
 * table's order ties the backgrounds together, as the same index selects the name, the starting
 * place and the entry in fundos_. Timeout and close button both end in close, which frees the
 * windows that abrir made.
 */
#include "check/ui/JanelaAlerta.h"

#include "appearance/TabelasAlerta.h"
#include "check/RegrasAlerta.h"
#include "platform/DesktopNotification.h"
#include "platform/ExecucaoProtegida.h"
#include "platform/Fonts.h"
#include "platform/widgets/AccessibleRoles.h"
#include "platform/widgets/ClickableLabel.h"
#include "platform/widgets/FlatImageButton.h"
#include "platform/widgets/Pictures.h"
#include "platform/widgets/ShowAnimated.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QLabel>
#include <QScreen>
#include <QTimer>

namespace {

// Where each background lies in the form the alert was drawn on, in the order of the colour table.
constexpr QPoint lugaresDosFundos[] = {{0, 0},   {0, 113},   {0, 226},
                                       {308, 0}, {308, 113}, {308, 226}};

// Shared by the visible line and the link's accessible name, so that screen readers announce the
// same invitation.
const QString textoConvite = QStringLiteral("Clique nesta caixa para obter acesso à sua conta");

PictureBox* criarFundo(QWidget* alerta, const QString& cor, QPoint lugar) {
    // The colour name gives both the resource and the object name: "Azul" loads alerta_azul.svg
    // and is called imgFundoAzul. A new colour needs a drawing named this way.
    auto* fundo = new PictureBox(alerta, ":/resources/alerta_" + cor.toLower() + ".svg");
    fundo->setObjectName("imgFundo" + cor);
    fundo->setGeometry(QRect(lugar, QSize(larguraAlerta, alturaAlerta)));
    // The opening animation paints the alert again at every frame.
    fundo->drawOnceOver(alerta->palette().color(QPalette::Window));
    fundo->hide();
    return fundo;
}

QLabel* criarTextoBranco(QLabel* rotulo, const char* nome, const QRect& lugar, bool italico) {
    rotulo->setObjectName(nome);
    rotulo->setGeometry(lugar);
    rotulo->setFont(pixelFont("Verdana", 11, false, italico));
    rotulo->setTextFormat(Qt::PlainText);
    QPalette paleta = rotulo->palette();
    paleta.setColor(QPalette::WindowText, Qt::white);
    rotulo->setPalette(paleta);
    return rotulo;
}

} // namespace

JanelaAlerta::JanelaAlerta() {
    setObjectName("frmCaixaAlerta");
    // Qt does not forward the alert event to screen readers: the window says what it is.
    accessibleRoles::setRole(*this, QAccessible::AlertMessage);
    setWindowFlags(Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint |
                   Qt::WindowDoesNotAcceptFocus);
    setAttribute(Qt::WA_ShowWithoutActivating);
    setWindowTitle(QGuiApplication::applicationDisplayName());
    setFixedSize(larguraAlerta, alturaAlerta);
    // The white must be set before the backgrounds are made, since criarFundo reads the window
    // colour from this palette to draw them over it.
    QPalette paleta = palette();
    paleta.setColor(QPalette::Window, Qt::white);
    setPalette(paleta);
    setAutoFillBackground(true);
    setFont(pixelFont("Tahoma", 11));

    // Runs over the six entries of fundos_; the colour table and lugaresDosFundos must have at
    // least as many, in the same order.
    for (std::size_t i = 0; i < fundos_.size(); ++i)
        fundos_[i] =
            criarFundo(this, tabelasAlerta::texto(tabelasAlerta::cores[i]), lugaresDosFundos[i]);

    lblMensagem_ = criarTextoBranco(new QLabel(this), "lblMensagem", QRect(9, 35, 235, 50), false);
    lblMensagem_->setWordWrap(true);
    lblMensagem_->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    // Covers the whole box, above the message. The close button is created later and so stays on
    // top, receiving its own clicks.
    auto* link = new ClickableLabel(this);
    link->setObjectName("lblLink");
    link->setGeometry(rect());
    link->setCursor(Qt::PointingHandCursor);
    accessibleRoles::setRole(*link, QAccessible::Link);
    link->setAccessibleName(textoConvite);
    connect(link, &ClickableLabel::clicked, this,
            [this] { executarProtegido([this] { abrirSiteDoAlerta(); }); });
    lblLink_ = link;

    auto* btnFechar = new FlatImageButton(this);
    btnFechar->setObjectName("btnFechar");
    btnFechar->setGeometry(268, 5, 28, 22);
    btnFechar->setToolTip("Fechar");
    btnFechar->setAccessibleName("Fechar");
    connect(btnFechar, &QAbstractButton::clicked, this, [this] { close(); });

    QLabel* convite =
        criarTextoBranco(new QLabel(textoConvite, this), "Label1", QRect(10, 88, 281, 13), true);
    // The line invites a click on the box: let it reach the click area below.
    convite->setAttribute(Qt::WA_TransparentForMouseEvents);

    temporizador_ = new QTimer(this);
    temporizador_->setObjectName("Timer");
    temporizador_->setSingleShot(true);
    connect(temporizador_, &QTimer::timeout, this, [this] { close(); });
}

void JanelaAlerta::abrir(const PedidoAlerta& pedido) {
    auto* alerta = new JanelaAlerta();
    // Set here because nothing else keeps the pointer; a window constructed directly is not freed
    // by closing.
    alerta->setAttribute(Qt::WA_DeleteOnClose);
    alerta->exibir(pedido);
}

void JanelaAlerta::mostrarExemplo(const QString& cor, std::uint32_t efeito) {
    abrir({"Este é um exemplo de como você verá seus avisos.", cor, 4000, efeito, false, nullptr});
}

void JanelaAlerta::exibir(const PedidoAlerta& pedido) {
    // Without a link the function is dropped even if the request carries one, so a click can never
    // open the site.
    abrirSite_ = pedido.mostrarLink ? pedido.abrirSite : std::function<void()>();
    if (QGuiApplication::platformName() == "wayland" && exibirNaAreaDeTrabalho(pedido)) {
        // The window was never shown, so no close event would come to free it.
        deleteLater();
    } else {
        // Started ahead of the animation, whose time therefore counts towards duracaoMs.
        temporizador_->start(pedido.duracaoMs);
        lblMensagem_->setText(pedido.mensagem);
        // The window has no title bar, so its accessible name carries the message to screen
        // readers.
        setAccessibleName(pedido.mensagem);
        aplicarCor(pedido.cor);
        lblLink_->setVisible(pedido.mostrarLink);
        // Placed before it is shown, so the animation already runs in the final position.
        if (const QScreen* tela = QGuiApplication::primaryScreen())
            move(posicaoAlerta(tela->geometry(), tela->availableGeometry()));
        showAnimated(*this, pedido.efeito, duracaoAnimacao(pedido.efeito));
        repaint();
    }
}

// Under Wayland a window cannot place itself above the taskbar; the desktop's own notification
// takes its place.
bool JanelaAlerta::exibirNaAreaDeTrabalho(const PedidoAlerta& pedido) const {
    // Stays empty when there is no link or no function to call. The copy of abrirSite outlives
    // this window, which exibir deletes once the notification is accepted.
    std::function<void()> aoClicar;
    if (pedido.mostrarLink && pedido.abrirSite)
        aoClicar = [abrirSite = pedido.abrirSite] { executarProtegido(abrirSite); };
    return showDesktopNotification(QGuiApplication::applicationDisplayName(), pedido.mensagem,
                                   pedido.duracaoMs, std::move(aoClicar));
}

void JanelaAlerta::aplicarCor(const QString& cor) {
    for (PictureBox* fundo : fundos_)
        fundo->hide();
    // An unknown name gives no index, so every background stays hidden. A known one is moved from
    // its place in the form to the visible corner.
    if (const auto indice = tabelasAlerta::indiceCor(cor.toStdString())) {
        fundos_[*indice]->move(0, 0);
        fundos_[*indice]->show();
    }
}

void JanelaAlerta::abrirSiteDoAlerta() {
    // A request may show the link without giving a function; calling an empty std::function would
    // throw std::bad_function_call.
    if (abrirSite_)
        abrirSite_();
}

void JanelaAlerta::closeEvent(QCloseEvent* event) {
    // Stops the countdown so that it cannot close the window again after a manual close.
    executarProtegido([this] { temporizador_->stop(); });
    QWidget::closeEvent(event);
}
