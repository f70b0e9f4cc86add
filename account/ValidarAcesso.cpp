#include "account/ValidarAcesso.h"

#include "account/GravacaoAcesso.h"

#include <QLoggingCategory>
#include <exception>
#include <optional>

namespace {

Q_LOGGING_CATEGORY(lcAcesso, "sentinax.account")

// No answer at all counts as a failed call: nothing can be written from it.
std::optional<RetornoValidaLogin> perguntarAoServico(const FabricaServico& servico,
                                                     const std::string& login,
                                                     const std::string& senha,
                                                     const std::string& uf) {
    try {
        return servico()->ValidaLogin(login, senha, uf);
    } catch (const std::exception& falha) {
        qCWarning(lcAcesso) << "login check failed:" << falha.what();
        return std::nullopt;
    }
}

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

AcessoValidado validarAcesso(const QString& login, const QString& senha, const QString& uf,
                             const FabricaServico& servico, ArquivoConfiguracoes& arquivo) {
    using Situacao = AcessoValidado::Situacao;
    const std::string usuario = login.toStdString();
    const std::string senhaDigitada = senha.toStdString();
    const std::string estado = uf.toStdString();
    const auto retorno = perguntarAoServico(servico, usuario, senhaDigitada, estado);
    if (!retorno)
        return {};
    if (retorno->Codigo != "01")
        return {Situacao::Recusado, *retorno};
    if (!gravar(arquivo, {*retorno, usuario, senhaDigitada, estado}))
        return {Situacao::NaoGravado, *retorno};
    return {Situacao::Aceito, *retorno};
}
