#pragma once

#include "service/FabricaServico.h"
#include "service/Registros.h"
#include "service/ServicoQuarix.h"
#include "settings/Configuracoes.h"

#include <chrono>
#include <optional>

// What a check sends about the account: the plan, the access data and the saved choice of
// hearing about no news.
struct ContaConsultada {
    QString plano;
    configuracoes::Acesso acesso;
    QString semPub;
};

class ArquivoConfiguracoes;

// The account as the settings store it now.
ContaConsultada lerContaConsultada(const ArquivoConfiguracoes& arquivo);

// One getQuantidadePublicacao call for the account; throws what the call throws.
std::optional<RetornoGetQuantidadePublicacao>
perguntarPublicacoes(quarixAlerta_getQuantidadePublicacaoPortType& servico,
                     const ContaConsultada& conta);

// What a check found.
struct PublicacoesConsultadas {
    enum class Situacao {
        Respondida,
        SemRegistro,   // the service answered without a record
        SenhaIlegivel, // the stored password cannot be read now: nothing was sent
        SemConexao,    // the call failed (logged)
    };
    Situacao situacao = Situacao::SemConexao;
    RetornoGetQuantidadePublicacao retorno; // when Respondida
    // When SemConexao: what failed, as the service's client tells it (nothing for another failure).
    std::optional<FalhaServico> falha;
    // How long the call took.
    std::chrono::milliseconds duracao{0};
};

// Asks the service about the account. A stored password that cannot be read now is not sent.
// Touches nothing but the network: it may run on any thread.
PublicacoesConsultadas consultarPublicacoes(const FabricaServico& servico,
                                            const ContaConsultada& conta);
