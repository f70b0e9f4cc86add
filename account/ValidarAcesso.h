#pragma once

#include "service/FabricaServico.h"
#include "service/Registros.h"

#include <QString>
#include <optional>

class ArquivoConfiguracoes;

// What the service said of the credentials, and what became of the account.
struct AcessoValidado {
    enum class Situacao {
        SemConexao, // the call failed or gave no record (logged): nothing written
        Recusado,   // the service refused: nothing written
        Aceito,     // the service accepted and the account is stored
        NaoGravado, // accepted, but the account could not be stored (logged)
    };
    Situacao situacao = Situacao::SemConexao;
    // The service's answer, whose title and message the user is shown, when it answered.
    RetornoValidaLogin retorno;
};

// The service's answer to the credentials; none when the call failed or gave no record (logged).
// Touches nothing but the network: it may run on any thread.
std::optional<RetornoValidaLogin> perguntarValidacao(const FabricaServico& servico,
                                                     const QString& login, const QString& senha,
                                                     const QString& uf);
// What the answer comes to: an accepted account is written (the whole initial settings file on a
// first run).
AcessoValidado concluirValidacao(const std::optional<RetornoValidaLogin>& retorno,
                                 const QString& login, const QString& senha, const QString& uf,
                                 ArquivoConfiguracoes& arquivo);
// Both steps, one after the other.
AcessoValidado validarAcesso(const QString& login, const QString& senha, const QString& uf,
                             const FabricaServico& servico, ArquivoConfiguracoes& arquivo);
