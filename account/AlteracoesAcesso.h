#pragma once

#include "service/FabricaServico.h"
#include "settings/Configuracoes.h"

// What leaving the access page came to.
enum class AlteracoesAcesso {
    Incompleto, // a field is empty: the user was told and the action must be abandoned
    Mantido,    // the file holds the page's account, or the user chose not to save it
    Validado,   // the service was asked: the page must show the stored type and plan again
};

// The access page's leave check on its values. A changed account is saved, on "Sim", through
// ValidarAcesso; the file's login is compared in capitals, as the page shows it.
AlteracoesAcesso VerificarAlteracoesAcesso(const configuracoes::Acesso& pagina,
                                           const FabricaServico& servico);
