#pragma once

#include "service/FabricaServico.h"
#include "service/Registros.h"
#include "settings/Configuracoes.h"

#include <functional>
#include <optional>

// What a check sends about the account: the plan, the access data and the saved choice of
// hearing about no news.
struct ContaConsultada {
    QString plano;
    configuracoes::Acesso acesso;
    QString semPub;
};

// The account as this settings file stores it now.
ContaConsultada LerContaConsultada(const IniFile& arquivo);

// One getQuantidadePublicacao call for the account; throws what the call throws.
std::optional<RetornoGetQuantidadePublicacao>
PerguntarPublicacoes(quarixAlerta_getQuantidadePublicacaoPortType& servico,
                     const ContaConsultada& conta);

// Asks the service about the account as the settings file stores it now. A failed call is told as
// a connection failure and gives nothing, as does an answer without a record. A stored password
// that cannot be read now is not sent: the user is told about the keyring instead. antesDeEnviar
// runs just before the request goes out, and only then.
std::optional<RetornoGetQuantidadePublicacao>
ConsultarPublicacoes(const FabricaServico& servico,
                     const std::function<void()>& antesDeEnviar = {});
