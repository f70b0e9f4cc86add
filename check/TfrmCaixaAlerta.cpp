/*
 * Shows an alert as a box in the corner of the screen, hands it to the desktop's notifications
 * under Wayland, or opens the site at once in browser mode. Criar picks among these from its
 * flags, and a shown alert keeps its own copy of the account for a later click. Clicks on the box
 * and on the notification both end in AbrirSite, which builds the link from the stored login
 * address and, once it has opened, ends the pending state that exibir marked through the
 * registered SinalPendencia. Timeout and close button both end in close, which frees the instances
 * Criar made.
 */
#include "check/TfrmCaixaAlerta.h"

#include "check/LinkSite.h"
#include "check/RegrasAlerta.h"
#include "check/SinalPendencia.h"
#include "platform/DesktopNotification.h"
#include "platform/ExecucaoProtegida.h"
#include "platform/Fonts.h"
#include "platform/UrlOpener.h"
#include "platform/WindowAnimation.h"
#include "platform/widgets/ClickableLabel.h"
#include "platform/widgets/FlatImageButton.h"
#include "platform/widgets/Pictures.h"
#include "platform/widgets/ShowAnimated.h"
#include "settings/Configuracoes.h"
#include "settings/IniFile.h"
#include "settings/SettingsPath.h"
#include "settings/Windows1252.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QLabel>
#include <QLoggingCategory>
#include <QScreen>
#include <QTimer>
#include <array>
#include <utility>

namespace {

Q_LOGGING_CATEGORY(lcAlerta, "sentinax.check")

PictureBox* criarFundo(QWidget* alerta, const char* nome, QPoint lugar, const char* recurso) {
    auto* fundo = new PictureBox(alerta, recurso);
    fundo->setObjectName(nome);
    fundo->setGeometry(QRect(lugar, QSize(larguraAlerta, alturaAlerta)));
    fundo->hide();
    return fundo;
}

QLabel* criarTextoBranco(QLabel* rotulo, const char* nome, const QRect& lugar, bool italico) {
    rotulo->setObjectName(nome);
    rotulo->setGeometry(lugar);
    rotulo->setFont(pixelFont("Verdana", 11, false, italico));
    // A message containing tags is shown as written; by default QLabel would guess and might
    // render it as rich text.
    rotulo->setTextFormat(Qt::PlainText);
    QPalette paleta = rotulo->palette();
    paleta.setColor(QPalette::WindowText, Qt::white);
    rotulo->setPalette(paleta);
    return rotulo;
}

} // namespace

TfrmCaixaAlerta::TfrmCaixaAlerta() {
    setObjectName("frmCaixaAlerta");
    // Together with WA_ShowWithoutActivating, this keeps the alert on top without taking the
    // keyboard focus from the window the user is working in.
    setWindowFlags(Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint |
                   Qt::WindowDoesNotAcceptFocus);
    setAttribute(Qt::WA_ShowWithoutActivating);
    setWindowTitle(QGuiApplication::applicationDisplayName());
    setFixedSize(larguraAlerta, alturaAlerta);
    QPalette paleta = palette();
    paleta.setColor(QPalette::Window, Qt::white);
    setPalette(paleta);
    setAutoFillBackground(true);
    setFont(pixelFont("Tahoma", 11));

    // The backgrounds are made first so that the texts, the link and the button, created later,
    // stack above them. Only the blue one starts inside the 302 by 107 window: y 113 is already
    // below its bottom edge and x 308 beyond its right one, so AplicarCor has to move the chosen
    // one to the corner.
    imgFundoAzul = criarFundo(this, "imgFundoAzul", {0, 0}, ":/resources/alerta_azul.svg");
    imgFundoVermelho =
        criarFundo(this, "imgFundoVermelho", {0, 113}, ":/resources/alerta_vermelho.svg");
    imgFundoAmarelo =
        criarFundo(this, "imgFundoAmarelo", {0, 226}, ":/resources/alerta_amarelo.svg");
    imgFundoVerde = criarFundo(this, "imgFundoVerde", {308, 0}, ":/resources/alerta_verde.svg");
    imgFundoPreto = criarFundo(this, "imgFundoPreto", {308, 113}, ":/resources/alerta_preto.svg");
    imgFundoLilas = criarFundo(this, "imgFundoLilas", {308, 226}, ":/resources/alerta_lilas.svg");

    lblMensagem = criarTextoBranco(new QLabel(this), "lblMensagem", QRect(9, 35, 235, 50), false);
    lblMensagem->setWordWrap(true);
    lblMensagem->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    // The click area covers the whole window and lies above the message, so a click on the text
    // counts too. The close button must be created after it, or the link would take its clicks.
    auto* link = new ClickableLabel(this);
    link->setObjectName("lblLink");
    link->setGeometry(rect());
    link->setCursor(Qt::PointingHandCursor);
    connect(link, &ClickableLabel::clicked, this,
            [this] { executarProtegido([this] { lblLinkClick(); }); });
    lblLink = link;

    btnFechar = new FlatImageButton(this);
    btnFechar->setObjectName("btnFechar");
    btnFechar->setGeometry(268, 5, 28, 22);
    btnFechar->setToolTip("Fechar");
    connect(btnFechar, &QAbstractButton::clicked, this, [this] { close(); });

    Label1 = criarTextoBranco(new QLabel("Clique nesta caixa para obter acesso à sua conta", this),
                              "Label1", QRect(10, 88, 281, 13), true);
    // The line invites a click on the box: let it reach the click area below.
    Label1->setAttribute(Qt::WA_TransparentForMouseEvents);

    Timer = new QTimer(this);
    Timer->setObjectName("Timer");
    Timer->setSingleShot(true);
    connect(Timer, &QTimer::timeout, this, [this] { close(); });
}

void TfrmCaixaAlerta::Criar(const QString& mensagem, const QString& cor, const QString& login,
                            const QString& senha, const QString& uf, int duracao,
                            std::uint32_t efeito, bool semPublicacao, bool avisarSemPublicacao,
                            bool mostrarLink, bool navegador) {
    if (!AlertaExibido(semPublicacao, avisarSemPublicacao))
        return;
    if (navegador) {
        AbrirSite(login, uf, senha);
        return;
    }
    // Nothing else holds this pointer, so closing has to free it. The attribute is set here and
    // not in the constructor, so an instance made directly survives being closed.
    auto* alerta = new TfrmCaixaAlerta();
    alerta->setAttribute(Qt::WA_DeleteOnClose);
    alerta->login = login;
    alerta->uf = uf;
    alerta->senha = senha;
    alerta->exibir(mensagem, cor, duracao, efeito, mostrarLink);
}

void TfrmCaixaAlerta::MostrarExemplo(const QString& cor, std::uint32_t efeito) {
    // With semPublicacao false the first test in Criar passes whatever the user's preference, and
    // with navegador false the box is shown. The empty account is never used, as there is no link
    // to click.
    Criar("Este é um exemplo de como você verá seus avisos.", cor, "", "", "", 4000, efeito, false,
          false, false, false);
}

void TfrmCaixaAlerta::exibir(const QString& mensagem, const QString& cor, int duracao,
                             std::uint32_t efeito, bool mostrarLink) {
    // When the desktop refuses the notification, the box below is shown after all.
    if (QGuiApplication::platformName() == "wayland" &&
        exibirNaAreaDeTrabalho(mensagem, duracao, mostrarLink)) {
        // This window was never shown, so no close would free it. Deletion waits for the event
        // loop, which keeps the object valid for the rest of this call.
        deleteLater();
    } else {
        // The countdown starts before the opening animation and includes it: the sample's 4000 ms
        // with a plain fade of 2000 ms leaves about 2000 ms fully open.
        Timer->start(duracao);
        lblMensagem->setText(mensagem);
        AplicarCor(cor);
        lblLink->setVisible(mostrarLink);
        // On a 1920 by 1080 screen at the origin with a 40 pixel taskbar at the bottom, the corner
        // is (1920 - 302, 1080 - 107 - 40) = (1618, 933).
        if (const QScreen* tela = QGuiApplication::primaryScreen())
            move(PosicaoAlerta(tela->geometry(), tela->availableGeometry()));
        showAnimated(*this, efeito, DuracaoAnimacao(efeito));
        repaint();
    }
    // Reached by the box and the desktop notification alike; without a link, or with no signal
    // registered, nothing is marked.
    SinalPendencia* sinal = SinalPendencia::Atual();
    if (mostrarLink && sinal)
        sinal->MarcarPendencia();
}

// Under Wayland a window cannot place itself above the taskbar; the desktop's own notification
// takes its place.
bool TfrmCaixaAlerta::exibirNaAreaDeTrabalho(const QString& mensagem, int duracao,
                                             bool mostrarLink) const {
    // Left empty when there is no link. Otherwise it holds copies of the account and not this,
    // because exibir deletes the alert while the notification can still be clicked.
    std::function<void()> aoClicar;
    if (mostrarLink)
        aoClicar = [login = login, uf = uf, senha = senha] {
            executarProtegido([&] { AbrirSite(login, uf, senha); });
        };
    return showDesktopNotification(QGuiApplication::applicationDisplayName(), mensagem, duracao,
                                   std::move(aoClicar));
}

void TfrmCaixaAlerta::AplicarCor(const QString& cor) {
    const std::array<std::pair<const char*, PictureBox*>, 6> fundos{{
        {"Azul", imgFundoAzul},
        {"Vermelho", imgFundoVermelho},
        {"Amarelo", imgFundoAmarelo},
        {"Verde", imgFundoVerde},
        {"Preto", imgFundoPreto},
        {"Lilas", imgFundoLilas},
    }};
    for (const auto& [nome, fundo] : fundos)
        fundo->hide();
    // The comparison is exact, including case: "azul" matches nothing and leaves all six hidden.
    for (const auto& [nome, fundo] : fundos) {
        if (cor == QLatin1String(nome)) {
            fundo->move(0, 0);
            fundo->show();
        }
    }
}

bool TfrmCaixaAlerta::AbrirSite(const QString& login, const QString& uf, const QString& senha) {
    const std::string modelo =
        configuracoes::lerUrlLogin(IniFile(settingsFilePath())).toStdString();
    std::string link;
    // Either failure returns before the pending state is ended, so the signs of waiting
    // publications stay until the site really opens.
    try {
        link = MontarUrlLogin(modelo, login.toStdString(), uf.toStdString(), senha.toStdString());
    } catch (const ModeloUrlInvalido& falha) {
        qCWarning(lcAlerta) << "site link not built:" << falha.what();
        return false;
    } catch (const EncodingError& falha) {
        qCWarning(lcAlerta) << "site link not built:" << falha.what();
        return false;
    }
    if (!openWebUrl(QUrl(QString::fromStdString(link), QUrl::TolerantMode)))
        return false;
    if (SinalPendencia* sinal = SinalPendencia::Atual())
        sinal->EncerrarPendencia();
    return true;
}

void TfrmCaixaAlerta::lblLinkClick() {
    AbrirSite(login, uf, senha);
}

void TfrmCaixaAlerta::closeEvent(QCloseEvent* event) {
    // An alert closed by hand still has its countdown running; stopping it prevents a second close
    // from the timeout.
    executarProtegido([this] { Timer->stop(); });
    QWidget::closeEvent(event);
}
