#pragma once

#include "check/DivisaoMensagem.h"
#include "service/Registros.h"
#include "settings/Preferencias.h"

#include <optional>

// What a check's answer shows, given the notification settings in force.
struct Exibicao {
    // Notificacao: the desktop's own notification, which stays in its list.
    enum class Acao { Nenhuma, Alerta, Notificacao, AbrirSite };

    // Code "01": publications wait, so the panel and the alert offer the site.
    bool mostrarLink = false;
    // The panel's count and date texts; none leaves the earlier ones as they are.
    std::optional<MensagemDividida> painel;
    Acao acao = Acao::Nenhuma;
    int duracaoMs = 0;

    bool operator==(const Exibicao&) const = default;
};

// Nothing new ("02") is shown only when the settings ask for it; then the alert, the desktop's
// notification or the site, as the mode says. Nothing at all while no display time is chosen.
std::optional<Exibicao> decidirExibicao(const RetornoGetQuantidadePublicacao& retorno,
                                        const configuracoes::Notificacoes& aviso);
