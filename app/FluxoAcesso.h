#pragma once

#include "account/ValidarAcesso.h"
#include "service/FabricaServico.h"
#include "settings/Configuracoes.h"

class Apresentador;
class ArquivoConfiguracoes;

// Validates the typed account and tells the user the service's answer. An account the service
// accepted that cannot be stored (NaoGravado) must end the application after its message.
AcessoValidado::Situacao confirmarAcesso(const QString& login, const QString& senha,
                                         const QString& uf, const FabricaServico& servico,
                                         ArquivoConfiguracoes& arquivo,
                                         const Apresentador& apresentador);

// What leaving the access page came to.
enum class AlteracoesAcesso {
    Incompleto, // a field is empty: the user was told and the action must be abandoned
    Mantido,    // the file holds the page's account, or the user chose not to save it
    Validado,   // the service was asked: the page must show the stored type and plan again
    Encerrando, // the account could not be stored: the application ends
};

// The access page's leave check on its values. A changed account is saved, on "Sim", through
// confirmarAcesso; the file's login is compared in capitals, as the page shows it.
AlteracoesAcesso verificarAlteracoesAcesso(const configuracoes::Acesso& pagina,
                                           const FabricaServico& servico,
                                           ArquivoConfiguracoes& arquivo,
                                           const Apresentador& apresentador);
