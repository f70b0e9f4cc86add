#include "app/ClienteSentinax.h"

#include "account/ui/PaginaAcesso.h"
#include "app/ui/JanelaPrincipal.h"
#include "appearance/ui/PaginaNotificacoes.h"
#include "appearance/ui/PaginaPersonalizar.h"
#include "platform/ExecucaoProtegida.h"
#include "platform/PedidoFim.h"
#include "schedule/ui/PaginaHorarios.h"

#include <QLoggingCategory>

namespace {

Q_LOGGING_CATEGORY(lcConfiguracoes, "sentinax.settings")

// The user has been told; the application ends and the caller's action is abandoned.
[[noreturn]] void FalhaFatal(const Apresentador& apresentador, const QString& titulo) {
    apresentador.mostrarFalhaConfiguracoes(titulo);
    SolicitarFim();
    throw AbortoSilencioso();
}

} // namespace

void ClienteSentinax::CarregarConfiguracoes() {
    std::optional<configuracoes::Todas> lidas;
    try {
        lidas = arquivo_.carregar();
    } catch (const std::exception& falha) {
        qCWarning(lcConfiguracoes) << "settings load failed:" << falha.what();
        FalhaFatal(apresentador_, "Não foi possível carregar suas configurações de usuário!");
    }
    if (!lidas)
        throw AbortoSilencioso();
    BaixarLogo();
    janela_->mostrarVersao(lidas->versao);
    // The access page then shows an empty password, to be typed again.
    if (lidas->acesso.senhaBloqueada)
        apresentador_.mostrarChaveiroBloqueado();
    if (paginas_)
        preencherPaginas(*lidas);
    else
        paginasAPreencher_ = std::move(*lidas);
}

void ClienteSentinax::preencherPaginas(const configuracoes::Todas& lidas) {
    if (lidas.plano == "1")
        paginas_->acesso->OcultarGrupoContrato();
    else
        paginas_->acesso->ExibirGrupoContrato();
    paginas_->acesso->carregar(lidas.acesso);
    paginas_->notificacoes->carregar(lidas.notificacoes);
    paginas_->horarios->carregar(lidas.horarios);
    paginas_->personalizar->carregar(lidas.personalizacao);
}

void ClienteSentinax::GravarConfiguracoes() {
    const Paginas& paginas = this->paginas();
    const configuracoes::Notificacoes notificacoes = paginas.notificacoes->valores();
    const configuracoes::Horarios horarios = paginas.horarios->valores();
    const configuracoes::Personalizacao personalizacao = paginas.personalizar->valores();
    try {
        arquivo_.gravarTudo(notificacoes, horarios, personalizacao);
    } catch (const std::exception& falha) {
        qCWarning(lcConfiguracoes) << "settings save failed:" << falha.what();
        FalhaFatal(apresentador_, "Não foi possível gravar suas configurações de usuário!");
    }
}
