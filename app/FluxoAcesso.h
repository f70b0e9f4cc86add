#pragma once

#include "account/ValidarAcesso.h"
#include "settings/Configuracoes.h"

#include <optional>

class Apresentador;
class ArquivoConfiguracoes;

// What leaving the access page comes to before the service is asked.
enum class AlteracoesAcesso {
    Incompleto, // a field is empty: the user was told and the action must be abandoned
    Mantido,    // the file holds the page's account, or the user chose not to save it
    Confirmado, // the user chose to save the changed account: the service must validate it
};

// The access page's leave check on its values: the file's login is compared in capitals, as the
// page shows it. Touches neither the network nor the file.
AlteracoesAcesso verificarAlteracoesAcesso(const configuracoes::Acesso& pagina,
                                           const ArquivoConfiguracoes& arquivo,
                                           const Apresentador& apresentador);

// The service's answer to the page's account (perguntarValidacao): an accepted account is stored,
// then the user is told the answer. One the service accepted that cannot be stored (NaoGravado)
// must end the application after its message.
AcessoValidado::Situacao confirmarAcesso(const std::optional<RetornoValidaLogin>& retorno,
                                         const configuracoes::Acesso& pagina,
                                         ArquivoConfiguracoes& arquivo,
                                         const Apresentador& apresentador);
