/*
 * Decides how a notice reaches the user: as the program's own alert window or as a desktop
 * notification. alertar asks about do-not-disturb first, while notificar sends at once and falls
 * back to the alert window if no service accepts it. Both end up in JanelaAlerta::abrir or enviar.
 */
#include "app/Avisos.h"

#include "app/ui/FigurasBandeja.h"
#include "check/ui/JanelaAlerta.h"

#include <QGuiApplication>
#include <QLoggingCategory>
#include <QPointer>

Q_LOGGING_CATEGORY(lcAvisos, "sentinax.check")

namespace {

// The name packaging/ installs the program's icon under in the icon theme.
const QString nomeIcone = QStringLiteral("sentinax");

// Wayland does not let a program place its own windows on the screen, which the alert window
// needs.
bool semJanelasPosicionaveis() {
    return QGuiApplication::platformName() == QLatin1String("wayland");
}

} // namespace

Avisos::Avisos(QObject& contexto, DoNotDisturb& naoPerturbe, Notificador notificador)
    : contexto_(contexto), naoPerturbe_(naoPerturbe), notificador_(std::move(notificador)),
      icone_(largestCompiledImage(bandejaNormal)) {}

void Avisos::alertar(const PedidoAlerta& pedido) {
    // pedido is copied because the answer may come after the caller's object is gone.
    seNaoSilenciado([this, pedido] { exibirAlerta(pedido); });
}

void Avisos::notificar(const PedidoAlerta& pedido) {
    // Kept until the user dismisses it, where the desktop allows.
    enviar(pedido, 0, [this, pedido] {
        qCInfo(lcAvisos) << "nenhum serviço de notificações aceitou o aviso: alerta em seu lugar";
        seNaoSilenciado([pedido] { JanelaAlerta::abrir(pedido); });
    });
}

// Skips the do-not-disturb question, since the user asked to see the example.
void Avisos::mostrarExemplo(const QString& cor, std::uint32_t efeito) {
    exibirAlerta(exemploDeAlerta(cor, efeito));
}

void Avisos::seNaoSilenciado(std::function<void()> mostrar) {
    naoPerturbe_.ask(
        [vivo = QPointer<QObject>(&contexto_), mostrar = std::move(mostrar)](bool silenciado) {
            // The answer may arrive late. mostrar can hold this Avisos, yet only contexto_ is
            // checked, so the Avisos must live as long as that object.
            if (!vivo)
                return;
            if (silenciado)
                qCInfo(lcAvisos) << "alerta não exibido: a área de trabalho está em não perturbe";
            else
                mostrar();
        });
}

void Avisos::exibirAlerta(const PedidoAlerta& pedido) {
    if (semJanelasPosicionaveis())
        enviar(pedido, pedido.duracaoMs, [pedido] { JanelaAlerta::abrir(pedido); });
    else
        JanelaAlerta::abrir(pedido);
}

void Avisos::enviar(const PedidoAlerta& pedido, int expiraMs, std::function<void()> aoFalhar) {
    DesktopNotice aviso;
    aviso.appName = QCoreApplication::applicationName();
    aviso.iconName = nomeIcone;
    aviso.icon = icone_;
    aviso.desktopEntry = QStringLiteral(SENTINAX_APP_ID);
    aviso.summary = QGuiApplication::applicationDisplayName();
    aviso.body = pedido.mensagem;
    aviso.timeoutMs = expiraMs;
    // Without a link onOpen stays unset, so the notice offers nothing to open.
    if (pedido.mostrarLink)
        aviso.onOpen = pedido.abrirSite;
    notificador_(aviso, &contexto_, std::move(aoFalhar));
}
