/*
 * Moves the settings between the file, the pages and the scheduler. emVigor_ is the hub: a load
 * fills it, the pages are filled from it and write their values back, a save takes its values from
 * it, and each change is handed to the scheduler. A failed load or save tells the user and ends
 * the program.
 */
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

// The result is false so that a caller can return this call directly as its own failure.
bool ClienteSentinax::falhaFatal(const QString& titulo) {
    apresentador_.mostrarFalhaConfiguracoes(titulo);
    encerrar();
    return false;
}

bool ClienteSentinax::carregarConfiguracoes() {
    std::optional<configuracoes::Preferencias> lidas;
    try {
        lidas = arquivo_.carregar();
    } catch (const std::exception& falha) {
        qCWarning(lcConfiguracoes) << "settings load failed:" << falha.what();
        return falhaFatal("Não foi possível carregar suas configurações de usuário!");
    }
    // An empty result without an exception stops the action quietly: no box, and the program goes
    // on.
    if (!lidas)
        return false;
    // Asked for first, since steps given to depoisDoLogo run when the next logo's outcome is
    // shown.
    baixarLogo();
    janela_->mostrarVersao(lidas->versao);
    // The access page then shows an empty password, to be typed again.
    if (lidas->acesso.senhaBloqueada)
        depoisDoLogo([this] { apresentador_.mostrarChaveiroBloqueado(); });
    emVigor_ = std::move(*lidas);
    entregarAoAgendador();
    if (paginas_)
        preencherPaginas();
    return true;
}

// Pages built after a load show what it read.
void ClienteSentinax::preencherPaginas() {
    // A copy, because an alterada raised while one page is being filled would overwrite emVigor_
    // with the old values of the pages still to come.
    const configuracoes::Preferencias lidas = emVigor_;
    if (lidas.plano == "1")
        paginas_->acesso->ocultarGrupoContrato();
    else
        paginas_->acesso->exibirGrupoContrato();
    paginas_->acesso->carregar(lidas.acesso);
    paginas_->notificacoes->carregar(lidas.notificacoes);
    paginas_->horarios->carregar(lidas.horarios);
    paginas_->personalizar->carregar(lidas.personalizacao);
    // The pages' rules apply: the login in capitals, a UF from the list, a colour kept when the
    // file names none of the table's.
    tomarValoresDasPaginas();
}

void ClienteSentinax::tomarValoresDasPaginas() {
    emVigor_.acesso = paginas_->acesso->valores();
    emVigor_.notificacoes = paginas_->notificacoes->valores();
    emVigor_.horarios = paginas_->horarios->valores();
    emVigor_.personalizacao = paginas_->personalizar->valores();
    entregarAoAgendador();
}

void ClienteSentinax::entregarAoAgendador() {
    agendador_->usarHorarios(emVigor_.horarios.horarios);
    agendador_->usarAcessoPreenchido(emVigor_.acesso.completo());
}

bool ClienteSentinax::gravarConfiguracoes() {
    try {
        // The account is not among the values handed over, so an edited login or password is not
        // stored by this call.
        arquivo_.gravarTudo(emVigor_.notificacoes, emVigor_.horarios, emVigor_.personalizacao);
    } catch (const std::exception& falha) {
        qCWarning(lcConfiguracoes) << "settings save failed:" << falha.what();
        return falhaFatal("Não foi possível gravar suas configurações de usuário!");
    }
    return true;
}
