#pragma once

#include <QString>
#include <cstdint>
#include <functional>

// One alert to show above the taskbar.
struct PedidoAlerta {
    QString mensagem;
    QString cor;
    int duracaoMs = 0;
    std::uint32_t efeito = 0;
    // The alert offers the site: a click on it calls abrirSite.
    bool mostrarLink = false;
    std::function<void()> abrirSite;
};
