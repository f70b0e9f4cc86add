#include "app/ClienteSentinax.h"

#include "account/ui/PaginaAcesso.h"
#include "app/FluxoAcesso.h"
#include "app/SaidaPagina.h"
#include "app/ui/JanelaPrincipal.h"
#include "platform/BackgroundWork.h"

// Leaving a page and saving: the page's check first, then what waited for it. The access page's
// check may wait for the service, off the GUI thread; the tab change or the save then goes on when
// its answer has been shown.

void ClienteSentinax::mudarAba(JanelaPrincipal::Pagina pagina) {
    if (validandoAcesso_)
        return;
    paginas();
    verificarPaginaMostrada([this, pagina] { janela_->mostrarPagina(pagina); });
}

void ClienteSentinax::salvarTudo() {
    if (validandoAcesso_)
        return;
    verificarAlteracoesAcesso([this] {
        if (gravarConfiguracoes())
            carregarConfiguracoes();
    });
}

void ClienteSentinax::verificarPaginaMostrada(const std::function<void()>& depois) {
    // A copy: the question's box runs events that may change what is in force.
    const configuracoes::Preferencias mostradas = emVigor_;
    using Pagina = JanelaPrincipal::Pagina;
    switch (janela_->paginaMostrada()) {
    case Pagina::Acesso:
        verificarAlteracoesAcesso(depois);
        return;
    case Pagina::Notificacoes:
        oferecerGravacao(mostradas.notificacoes, arquivo_, apresentador_);
        break;
    case Pagina::Horarios:
        oferecerGravacao(mostradas.horarios, arquivo_, apresentador_);
        break;
    case Pagina::Personalizar:
        oferecerGravacao(mostradas.personalizacao, arquivo_, apresentador_);
        break;
    }
    depois();
}

void ClienteSentinax::verificarAlteracoesAcesso(const std::function<void()>& depois) {
    paginas();
    const configuracoes::Acesso mostrado = emVigor_.acesso;
    switch (::verificarAlteracoesAcesso(mostrado, arquivo_, apresentador_)) {
    case AlteracoesAcesso::Incompleto:
        paginas().acesso->focarUsuario();
        return;
    case AlteracoesAcesso::Mantido:
        depois();
        return;
    case AlteracoesAcesso::Confirmado:
        validarAlteracoesAcesso(mostrado, depois);
        return;
    }
}

// The window shows it waits and takes no second save or tab change meanwhile; it can still be
// moved, hidden and quit. Quitting ends the call and its answer is not shown.
void ClienteSentinax::validarAlteracoesAcesso(const configuracoes::Acesso& mostrado,
                                              const std::function<void()>& depois) {
    validandoAcesso_ = true;
    janela_->mostrarValidando(true);
    runInBackground(
        trabalhos_, this,
        [servico = rede_.servico(), mostrado] {
            return perguntarValidacao(servico, mostrado.login, mostrado.senha, mostrado.uf);
        },
        [this, mostrado, depois](const std::optional<RetornoValidaLogin>& retorno) {
            validandoAcesso_ = false;
            janela_->mostrarValidando(false);
            if (encerrado_)
                return;
            executarProtegido([&] {
                if (confirmarAcesso(retorno, mostrado, arquivo_, apresentador_) ==
                    AcessoValidado::Situacao::NaoGravado) {
                    encerrar();
                    return;
                }
                mostrarAcessoArmazenado();
                depois();
            });
            Q_EMIT validacaoConcluida();
        });
}

// An account saved again, accepted or not, shows the stored type and plan; the typed fields stay
// as typed.
void ClienteSentinax::mostrarAcessoArmazenado() {
    PaginaAcesso& acesso = *paginas().acesso;
    if (arquivo_.plano() == "1")
        acesso.ocultarGrupoContrato();
    else
        acesso.exibirGrupoContrato();
    baixarLogo();
    acesso.selecionarTipo(arquivo_.tipo());
}
