#pragma once

#include "check/DivisaoMensagem.h"
#include "service/Registros.h"

#include <optional>

// What the notifications page asks of a check's result.
struct PreferenciasAviso {
    QString duracao; // seconds, as the page's list shows them
    bool avisarSemPublicacao = false;
    bool navegador = false;
};

// What a check's answer shows, given the notifications page as it is now.
struct Exibicao {
    enum class Acao { Nenhuma, Alerta, AbrirSite };

    // Code "01": publications wait, so the panel and the alert offer the site.
    bool mostrarLink = false;
    // The panel's count and date texts; none leaves the earlier ones as they are.
    std::optional<MensagemDividida> painel;
    Acao acao = Acao::Nenhuma;
    int duracaoMs = 0;

    bool operator==(const Exibicao&) const = default;
};

// Nothing new ("02") is shown only when the page asks for it; then the alert, or in browser mode
// the site. Nothing at all when the page's display time is not a usable number of seconds.
std::optional<Exibicao> decidirExibicao(const RetornoGetQuantidadePublicacao& retorno,
                                        const PreferenciasAviso& aviso);
