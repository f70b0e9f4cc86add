/*
 * Asks the service about the credentials and stores an accepted account. perguntarValidacao only
 * asks, concluirValidacao turns the answer into a result and writes, and validarAcesso chains
 * them. A standard exception from the call or the write is logged and becomes part of the result.
 */
#include "account/ValidarAcesso.h"

#include "account/GravacaoAcesso.h"

#include <QLoggingCategory>
#include <exception>
#include <optional>

namespace {

Q_LOGGING_CATEGORY(lcAcesso, "sentinax.account")

bool gravar(ArquivoConfiguracoes& arquivo, const AcessoAceito& acesso) {
    try {
        gravarAcesso(arquivo, acesso);
        return true;
    } catch (const std::exception& falha) {
        qCWarning(lcAcesso) << "account not stored:" << falha.what();
        return false;
    }
}

} // namespace

// No answer at all counts as a failed call: nothing can be written from it.
std::optional<RetornoValidaLogin> perguntarValidacao(const FabricaServico& servico,
                                                     const QString& login, const QString& senha,
                                                     const QString& uf) {
    try {
        // The factory runs inside the try as well, so failing to create the service counts as a
        // failed call.
        return servico()->ValidaLogin(login.toStdString(), senha.toStdString(), uf.toStdString());
    } catch (const std::exception& falha) {
        qCWarning(lcAcesso) << "login check failed:" << falha.what();
        return std::nullopt;
    }
}

AcessoValidado concluirValidacao(const std::optional<RetornoValidaLogin>& retorno,
                                 const QString& login, const QString& senha, const QString& uf,
                                 ArquivoConfiguracoes& arquivo) {
    using Situacao = AcessoValidado::Situacao;
    // The empty braces take the defaults: SemConexao and a default record.
    if (!retorno)
        return {};
    // Only the exact text "01" leads to a write; "1" or an empty code is a refusal.
    if (retorno->Codigo != "01")
        return {Situacao::Recusado, *retorno};
    // The temporary AcessoAceito holds a reference to *retorno, which outlives the call.
    if (!gravar(arquivo, {*retorno, login.toStdString(), senha.toStdString(), uf.toStdString()}))
        return {Situacao::NaoGravado, *retorno};
    return {Situacao::Aceito, *retorno};
}

AcessoValidado validarAcesso(const QString& login, const QString& senha, const QString& uf,
                             const FabricaServico& servico, ArquivoConfiguracoes& arquivo) {
    return concluirValidacao(perguntarValidacao(servico, login, senha, uf), login, senha, uf,
                             arquivo);
}
