#include "account/ValidarAcesso.h"

#include "account/GravacaoAcesso.h"
#include "platform/Caixas.h"
#include "platform/ExecucaoProtegida.h"
#include "platform/PedidoFim.h"
#include "service/FalhaConexao.h"
#include "settings/SettingsPath.h"
#include "settings/TextoFirewall.h"

#include <QLoggingCategory>
#include <exception>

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

void gravarOuEncerrar(const AcessoAceito& acesso) {
    try {
        GravarAcesso(settingsFilePath(), acesso);
    } catch (const std::exception& falha) {
        qCWarning(lcAcesso) << "account not stored:" << falha.what();
        MostrarMensagem("Não foi possível carregar suas configurações de usuário!", kTextoFirewall);
        SolicitarFim();
        throw AbortoSilencioso();
    }
}

} // namespace

bool ValidarAcesso(const QString& login, const QString& senha, const QString& uf,
                   const FabricaServico& servico) {
    const std::string usuario = login.toStdString();
    const std::string senhaDigitada = senha.toStdString();
    const std::string estado = uf.toStdString();
    const auto retorno = perguntarAoServico(servico, usuario, senhaDigitada, estado);
    if (!retorno) {
        MostrarFalhaConexao();
        return false;
    }
    const bool aceito = retorno->Codigo == "01";
    if (aceito)
        gravarOuEncerrar({*retorno, usuario, senhaDigitada, estado});
    MostrarMensagem(QString::fromStdString(retorno->Titulo),
                    QString::fromStdString(retorno->Mensagem));
    return aceito;
}
