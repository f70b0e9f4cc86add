#pragma once

#include "service/FabricaServico.h"
#include "service/Registros.h"

#include <QString>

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

// Asks the service whether the credentials are valid and, when they are, writes the account (the
// whole initial settings file on a first run).
AcessoValidado validarAcesso(const QString& login, const QString& senha, const QString& uf,
                             const FabricaServico& servico, ArquivoConfiguracoes& arquivo);
