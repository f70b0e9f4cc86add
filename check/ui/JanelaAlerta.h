#pragma once

#include "check/PedidoAlerta.h"

#include <QWidget>
#include <array>

class QLabel;
class QTimer;
class PictureBox;

// The alert above the taskbar. Each alert is a window of its own that frees itself on close.
class JanelaAlerta : public QWidget {
    Q_OBJECT
public:
    JanelaAlerta();

    // Shows a new alert.
    static void abrir(const PedidoAlerta& pedido);
    // A sample of an alert in this colour and effect: no link, no pending publications.
    static void mostrarExemplo(const QString& cor, std::uint32_t efeito);

    // Shows the background of the named colour; a name that matches none leaves the window white.
    void aplicarCor(const QString& cor);

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void exibir(const PedidoAlerta& pedido);
    void abrirSiteDoAlerta();

    // In the order of the colour table.
    std::array<PictureBox*, 6> fundos_{};
    QLabel* lblMensagem_;
    QWidget* lblLink_;
    QTimer* temporizador_;
    std::function<void()> abrirSite_;
};
