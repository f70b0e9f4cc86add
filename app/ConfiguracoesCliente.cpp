#include "app/ClienteSentinax.h"

#include "account/ui/PaginaAcesso.h"
#include "app/ui/JanelaPrincipal.h"
#include "appearance/ui/PaginaNotificacoes.h"
#include "appearance/ui/PaginaPersonalizar.h"
#include "schedule/ui/PaginaHorarios.h"

#include <QLoggingCategory>

namespace {

Q_LOGGING_CATEGORY(lcConfiguracoes, "sentinax.settings")

} // namespace

bool ClienteSentinax::falhaFatal(const QString& titulo) {
    apresentador_.mostrarFalhaConfiguracoes(titulo);
    encerrar();
    return false;
}

bool ClienteSentinax::carregarConfiguracoes() {
    std::optional<configuracoes::Todas> lidas;
    try {
        lidas = arquivo_.carregar();
    } catch (const std::exception& falha) {
        qCWarning(lcConfiguracoes) << "settings load failed:" << falha.what();
        return falhaFatal("Não foi possível carregar suas configurações de usuário!");
    }
    if (!lidas)
        return false;
    baixarLogo();
    janela_->mostrarVersao(lidas->versao);
    // The access page then shows an empty password, to be typed again.
    if (lidas->acesso.senhaBloqueada)
        apresentador_.mostrarChaveiroBloqueado();
    if (paginas_)
        preencherPaginas(*lidas);
    else
        paginasAPreencher_ = std::move(*lidas);
    return true;
}

void ClienteSentinax::preencherPaginas(const configuracoes::Todas& lidas) {
    if (lidas.plano == "1")
        paginas_->acesso->ocultarGrupoContrato();
    else
        paginas_->acesso->exibirGrupoContrato();
    paginas_->acesso->carregar(lidas.acesso);
    paginas_->notificacoes->carregar(lidas.notificacoes);
    paginas_->horarios->carregar(lidas.horarios);
    paginas_->personalizar->carregar(lidas.personalizacao);
}

bool ClienteSentinax::gravarConfiguracoes() {
    const Paginas& paginas = this->paginas();
    const configuracoes::Notificacoes notificacoes = paginas.notificacoes->valores();
    const configuracoes::Horarios horarios = paginas.horarios->valores();
    const configuracoes::Personalizacao personalizacao = paginas.personalizar->valores();
    try {
        arquivo_.gravarTudo(notificacoes, horarios, personalizacao);
    } catch (const std::exception& falha) {
        qCWarning(lcConfiguracoes) << "settings save failed:" << falha.what();
        return falhaFatal("Não foi possível gravar suas configurações de usuário!");
    }
    return true;
}
