#pragma once

#include "check/PedidoAlerta.h"
#include "platform/DesktopNotification.h"
#include "platform/DoNotDisturb.h"

#include <QImage>
#include <QObject>
#include <cstdint>
#include <functional>

// How an alert reaches the user: the alert window above the taskbar, or the desktop's own
// notification, which the notification mode asks for and which takes the window's place under
// Wayland, where a window cannot place itself. While the desktop silences notifications (Do Not
// Disturb) a check's alert window does not appear; the desktop applies its silence to its own
// notifications itself.
class Avisos {
public:
    using Notificador =
        std::function<void(const DesktopNotice&, QObject*, std::function<void()> aoFalhar)>;

    // The answers and failures arrive through contexto's event queue, and not after it is gone.
    Avisos(QObject& contexto, DoNotDisturb& naoPerturbe, Notificador notificador);

    // A check's alert, unless the desktop silences notifications now.
    void alertar(const PedidoAlerta& pedido);
    // A check's notification, in the desktop's list until dismissed; the alert where no
    // notification service takes it.
    void notificar(const PedidoAlerta& pedido);
    // The sample the user asked for: shown whatever the desktop silences.
    void mostrarExemplo(const QString& cor, std::uint32_t efeito);

private:
    // Runs mostrar unless the desktop silences notifications now.
    void seNaoSilenciado(std::function<void()> mostrar);
    void exibirAlerta(const PedidoAlerta& pedido);
    void enviar(const PedidoAlerta& pedido, int expiraMs, std::function<void()> aoFalhar);

    QObject& contexto_;
    DoNotDisturb& naoPerturbe_;
    Notificador notificador_;
    QImage icone_;
};
