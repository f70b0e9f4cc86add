#pragma once

#include "check/SinalPendencia.h"

#include <QPointer>
#include <QString>
#include <cstdint>

// One alert to show above the taskbar.
struct PedidoAlerta {
    QString mensagem;
    QString cor;
    int duracaoMs = 0;
    std::uint32_t efeito = 0;
    // The alert opens the site when clicked, and its showing marks publications as pending.
    bool mostrarLink = false;
    QPointer<SinalPendencia> pendencia;
};
