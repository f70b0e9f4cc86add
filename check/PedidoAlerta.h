#pragma once

#include <QString>
#include <cstdint>
#include <functional>

// One alert to show above the taskbar, or as the desktop's notification.
struct PedidoAlerta {
    QString mensagem;
    QString cor;
    int duracaoMs = 0;
    std::uint32_t efeito = 0;
    // The alert offers the site: a click on it calls abrirSite.
    bool mostrarLink = false;
    std::function<void()> abrirSite;
};

// The sample the user asks for: this colour and effect for 4 seconds, no link, no pending
// publications.
PedidoAlerta exemploDeAlerta(const QString& cor, std::uint32_t efeito);
