#include "account/GravacaoAcesso.h"
#include "account/TfrmPrimeiroAcesso.h"
#include "app/AbortoSilencioso.h"
#include "app/CaixaMensagem.h"
#include "app/FimAplicacao.h"
#include "service/ServicoQuarix.h"
#include "settings/SettingsPath.h"

#include <exception>

namespace {

// No answer at all counts as a failed call: nothing can be written from it.
std::optional<RetornoValidaLogin>
perguntarAoServico(const std::string& login, const std::string& senha, const std::string& uf) {
    try {
        return ObterServico("")->ValidaLogin(login, senha, uf);
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

void gravarOuEncerrar(const AcessoAceito& acesso) {
    try {
        GravarAcesso(settingsFilePath(), acesso);
    } catch (const std::exception&) {
        TfrmCaixaMensagem::MostrarMensagem("Não foi possível carregar suas configurações de "
                                           "usuário!",
                                           "Talvez seja por causa do firewall de sua máquina. "
                                           "Peça ao administrador da rede para verificar o que "
                                           "houve.");
        SolicitarFim();
        throw AbortoSilencioso();
    }
}

} // namespace

bool TfrmPrimeiroAcesso::ValidarAcesso(const QString& login, const QString& senha,
                                       const QString& uf) {
    const std::string usuario = login.toStdString();
    const std::string senhaDigitada = senha.toStdString();
    const std::string estado = uf.toStdString();
    const auto retorno = perguntarAoServico(usuario, senhaDigitada, estado);
    if (!retorno) {
        TfrmCaixaMensagem::MostrarMensagem("Problema na conexão",
                                           "Erro ao conectar com o servidor");
        return false;
    }
    const bool aceito = retorno->Codigo == "01";
    if (aceito)
        gravarOuEncerrar({*retorno, usuario, senhaDigitada, estado});
    TfrmCaixaMensagem::MostrarMensagem(QString::fromStdString(retorno->Titulo),
                                       QString::fromStdString(retorno->Mensagem));
    return aceito;
}
