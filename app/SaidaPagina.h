#pragma once

#include "service/FabricaServico.h"
#include "settings/Configuracoes.h"

class Apresentador;

// Leaving a settings page: when the settings file differs from the page, asks whether to save it
// and, on "Sim", writes the page's keys in its own order. A failed write is thrown on.
void oferecerGravacao(const configuracoes::Notificacoes& pagina, const Apresentador& apresentador);
void oferecerGravacao(const configuracoes::Horarios& pagina, const Apresentador& apresentador);
void oferecerGravacao(const configuracoes::Personalizacao& pagina,
                      const Apresentador& apresentador);

// What leaving the access page came to.
enum class AlteracoesAcesso {
    Incompleto, // a field is empty: the user was told and the action must be abandoned
    Mantido,    // the file holds the page's account, or the user chose not to save it
    Validado,   // the service was asked: the page must show the stored type and plan again
};

// The access page's leave check on its values. A changed account is saved, on "Sim", through
// ValidarAcesso; the file's login is compared in capitals, as the page shows it.
AlteracoesAcesso verificarAlteracoesAcesso(const configuracoes::Acesso& pagina,
                                           const FabricaServico& servico,
                                           const Apresentador& apresentador);
