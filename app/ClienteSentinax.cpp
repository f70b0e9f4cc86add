/*
 * Builds the client, takes it through its start and winds it down. iniciar shows the first-access
 * window when an account is still needed and asks for the keyring's key; chaveResolvida then runs
 * the step kept by depoisDaChave, or creates the main window. An accepted first access ends in the
 * same criarJanelaPrincipal. From there the window's signals drive the operations, and the four
 * pages, built on first need, pass their edits on to the settings in force. Flags such as
 * validandoAcesso_ and encerrado_ keep late answers and repeated requests in order.
 */
#include "app/ClienteSentinax.h"

#include "account/PrimeiroAcesso.h"
#include "account/ui/JanelaPrimeiroAcesso.h"
#include "account/ui/PaginaAcesso.h"
#include "app/FluxoAtualizacao.h"
#include "app/InstanciaUnica.h"
#include "app/ui/JanelaDownload.h"
#include "app/ui/JanelaPrincipal.h"
#include "appearance/ui/PaginaNotificacoes.h"
#include "appearance/ui/PaginaPersonalizar.h"
#include "platform/BackgroundWork.h"
#include "platform/FileKey.h"
#include "schedule/ui/PaginaHorarios.h"

#include <QCoreApplication>
#include <QMetaObject>
#include <QSystemTrayIcon>
#include <utility>

namespace {

// Fills each empty dependency with the desktop's own, so that the constructor can use them
// unchecked: it dereferences naoPerturbe, for one. A function the caller did set is left as it is.
ClienteSentinax::Dependencias completas(ClienteSentinax::Dependencias dependencias) {
    if (!dependencias.relogio)
        dependencias.relogio = [] { return QTime::currentTime(); };
    if (!dependencias.bandejaDisponivel)
        dependencias.bandejaDisponivel = [] { return QSystemTrayIcon::isSystemTrayAvailable(); };
    if (!dependencias.naoPerturbe)
        dependencias.naoPerturbe = desktopDoNotDisturb();
    if (!dependencias.notificador)
        dependencias.notificador = showDesktopNotification;
    return dependencias;
}

// The office's system settings may leave new versions to the package manager, however the copy
// was installed.
ModoAtualizacao modoEmVigor(ModoAtualizacao daInstalacao, const ConfiguracaoSistema& sistema) {
    return sistema.atualizacaoPeloPacote() ? ModoAtualizacao::PeloPacote : daInstalacao;
}

} // namespace

ClienteSentinax::ClienteSentinax() : ClienteSentinax(Dependencias{}) {}

// Members are built in the order the header declares them, whatever the order here. dependencias_
// must stay first, since the others read it, and arquivo_ must come before rede_, which takes the
// server from the system settings when enderecoServico is empty. caixasDoPrograma_ likewise
// precedes the presenter that may refer to it.
ClienteSentinax::ClienteSentinax(Dependencias dependencias)
    : dependencias_(completas(std::move(dependencias))),
      arquivo_(dependencias_.caminhoConfiguracoes, fileKeyFolder(dependencias_.pastasUsuario),
               ConfiguracaoSistema(dependencias_.pastasSistema)),
      rede_(dependencias_.limites, dependencias_.enderecoServico.empty()
                                       ? Rede::enderecoConfigurado(arquivo_.sistema().servidor())
                                       : dependencias_.enderecoServico),
      apresentador_(dependencias_.caixas ? *dependencias_.caixas : caixasDoPrograma_),
      avisos_(*this, *dependencias_.naoPerturbe, dependencias_.notificador),
      agendador_(new Agendador(dependencias_.relogio, this)),
      atualizacao_(new FluxoAtualizacao(
          trabalhos_, apresentador_, modoEmVigor(dependencias_.modoAtualizacao, arquivo_.sistema()),
          this)) {
    // Calls and downloads wait on the network, not on the processor: a long download must not
    // hold a check back.
    trabalhos_.setMaxThreadCount(8);
    ligarAtualizacao();
    // A firing of the interval is passed on as Intervalo, and a firing of any other kind as
    // Horario.
    connect(agendador_, &Agendador::verificacaoDevida, this, [this](Agendador::Disparo disparo) {
        executarProtegido([&] {
            verificarPublicacoes(disparo == Agendador::Disparo::Intervalo
                                     ? MotivoVerificacao::Intervalo
                                     : MotivoVerificacao::Horario);
        });
    });
    connect(agendador_, &Agendador::verificacaoManualDisponivel, this,
            [this](bool disponivel) { janela_->habilitarVerificacao(disponivel); });
}

// A call in flight must not hold the end of the program: it is cancelled and waited for.
ClienteSentinax::~ClienteSentinax() {
    chave_ = {};
    // Cancelling has to come before the wait: waitForDone blocks until every running task returns,
    // which for a long download could take as long as the download itself.
    rede_.cancelarTransferencias();
    trabalhos_.waitForDone();
}

void ClienteSentinax::relatarFalha(const QString& descricao) const {
    if (!janela_ && dependencias_.relatorAntesDaJanela)
        dependencias_.relatorAntesDaJanela(descricao);
}

void ClienteSentinax::executarRelatando(const std::function<void()>& corpo) const {
    executarProtegido(corpo, [this](const QString& descricao) { relatarFalha(descricao); });
}

// The first-access window is shown before the key is asked for, so the user can type while the
// keyring is still to answer. When no first access is needed, nothing is shown until
// chaveResolvida runs.
void ClienteSentinax::iniciar() {
    if (primeiroAcessoNecessario(arquivo_)) {
        primeiroAcesso_ = std::make_unique<JanelaPrimeiroAcesso>();
        primeiroAcesso_->predefinirUF(ufDoPrimeiroAcesso(arquivo_),
                                      arquivo_.sistema().bloqueios().uf);
        connect(primeiroAcesso_.get(), &JanelaPrimeiroAcesso::acessoPedido, this,
                [this](const QString& login, const QString& senha, const QString& uf) {
                    executarRelatando([&] { confirmarPrimeiroAcesso(login, senha, uf); });
                });
        connect(primeiroAcesso_.get(), &JanelaPrimeiroAcesso::fechada, this,
                [this] { executarRelatando([this] { encerrar(); }); });
        primeiroAcesso_->show();
    }
    // Set before the request, because chaveResolvida clears it: the other way round, an early
    // answer would leave the client marked as busy for good.
    esperandoChave_ = true;
    chave_ = prepareKeyringKey(this, [this] { executarRelatando([this] { chaveResolvida(); }); });
}

// Quitting before the keyring answered leaves nothing to start.
void ClienteSentinax::chaveResolvida() {
    chaveResolvida_ = true;
    esperandoChave_ = false;
    if (encerrado_)
        return;
    // There are three cases. A waiting step runs, taken out of its slot first so that it runs
    // once. With no step and no first-access window, the main window is created, and shown unless
    // it withdrew. With the first-access window open and nothing confirmed yet, nothing happens:
    // the user's login will find the key resolved.
    if (aguardandoChave_)
        std::exchange(aguardandoChave_, {})();
    else if (!primeiroAcesso_ && !criarJanelaPrincipal(false))
        janela_->show();
}

// There is a single slot: a second step given before the key is resolved would replace the first.
// The first access keeps to this by refusing another login while one is being validated.
void ClienteSentinax::depoisDaChave(std::function<void()> passo) {
    if (chaveResolvida_)
        passo();
    else
        aguardandoChave_ = std::move(passo);
}

// The call runs off the GUI thread; the window shows it is validating meanwhile and sends nothing
// twice.
void ClienteSentinax::confirmarPrimeiroAcesso(const QString& login, const QString& senha,
                                              const QString& uf) {
    if (validandoAcesso_)
        return;
    validandoAcesso_ = true;
    primeiroAcesso_->mostrarValidando(true);
    // The background part captures the service and the typed values by copy, not the client, so it
    // touches no member from the other thread. Everything that changes the client or its windows
    // is in the second function.
    runInBackground(
        trabalhos_, this,
        [servico = rede_.servico(), login, senha, uf] {
            return perguntarValidacao(servico, login, senha, uf);
        },
        [this, login, senha, uf](const std::optional<RetornoValidaLogin>& retorno) {
            // Storing the account seals the password with the key: the window waits for it.
            depoisDaChave([this, retorno, login, senha, uf] {
                // Cleared here and not when the service answers, so a second login is still
                // refused while the answer waits for the key.
                validandoAcesso_ = false;
                primeiroAcesso_->mostrarValidando(false);
                // Closing the window meanwhile ends the program: the answer is not shown.
                if (encerrado_)
                    return;
                executarRelatando([&] {
                    concluirPrimeiroAcesso(concluirValidacao(retorno, login, senha, uf, arquivo_));
                });
                Q_EMIT validacaoConcluida();
            });
        });
}

// Once the service accepts the account and it is stored, the main window loads the settings just
// written and stays in sight. It becomes the only visible window; the first-access window stays
// hidden until the program ends.
void ClienteSentinax::concluirPrimeiroAcesso(const AcessoValidado& validado) {
    apresentador_.mostrar(validado);
    // Only an accepted account goes on to the main window. If it could not be stored the program
    // ends; after a refusal or a lost connection the first-access window simply stays open for
    // another try.
    switch (validado.situacao) {
    case AcessoValidado::Situacao::Aceito:
        break;
    case AcessoValidado::Situacao::NaoGravado:
        encerrar();
        return;
    case AcessoValidado::Situacao::SemConexao:
    case AcessoValidado::Situacao::Recusado:
        return;
    }
    criarJanelaPrincipal(true);
    primeiroAcesso_->hide();
    janela_->show();
    janela_->raise();
    janela_->activateWindow();
}

bool ClienteSentinax::criarJanelaPrincipal(bool aposPrimeiroAcesso) {
    // The page pointers refer to widgets placed under the previous window, so they are dropped
    // before that window is replaced; paginas() builds new ones when asked.
    paginas_.reset();
    janela_ = std::make_unique<JanelaPrincipal>(dependencias_.bandejaDisponivel);
    registrarJanelaPrincipal();
    ligarJanela();
    // Stays false when the load fails or a step throws, so the caller then shows the window
    // instead of leaving the user with nothing in sight.
    bool recolhida = false;
    executarProtegido([&] {
        if (!carregarConfiguracoes())
            return;
        programarTimers();
        // The load has just asked for the logo, so the version check queues behind it, and behind
        // the locked keyring's notice if the load queued one. Their boxes thus come one after
        // another.
        depoisDoLogo([this] { executarProtegido([this] { verificarVersao(); }); });
        recolhida = janela_->recolherNaPartida(aposPrimeiroAcesso);
    });
    return recolhida;
}

void ClienteSentinax::encerrar() {
    encerrado_ = true;
    // QCoreApplication::exit() ends every event loop of the thread, nested modal loops included.
    QMetaObject::invokeMethod(
        QCoreApplication::instance(), [] { QCoreApplication::exit(0); }, Qt::QueuedConnection);
}

// These connections end with the window they are made to, so each newly created window has to be
// wired again; nothing is connected twice.
void ClienteSentinax::ligarJanela() {
    JanelaPrincipal* janela = janela_.get();
    connect(janela, &JanelaPrincipal::paginasNecessarias, this, [this] { paginas(); });
    connect(janela, &JanelaPrincipal::abaPedida, this, [this](JanelaPrincipal::Pagina pagina) {
        executarProtegido([&] { mudarAba(pagina); });
    });
    connect(janela, &JanelaPrincipal::salvarPedido, this, protegido([this] { salvarTudo(); }));
    connect(janela, &JanelaPrincipal::fecharPedido, this,
            protegido([this] { fecharPerguntando(); }));
    connect(janela, &JanelaPrincipal::verificacaoPedida, this,
            protegido([this] { verificarAPedido(); }));
    connect(janela, &JanelaPrincipal::siteDoPainelPedido, this,
            protegido([this] { abrirSiteDoPainel(); }));
    connect(janela, &JanelaPrincipal::saidaPedida, this, protegido([this] { encerrar(); }));
    connect(&pendencia_, &SinalPendencia::marcada, janela, &JanelaPrincipal::marcarPendencia);
    connect(&pendencia_, &SinalPendencia::encerrada, janela, &JanelaPrincipal::encerrarPendencia);
}

// The order of the steps matters. paginas_ is set first because ligarPaginas and preencherPaginas
// read it, and the office's locks are applied before the pages are filled. Later calls return the
// same pages without filling them again, so unsaved edits survive.
const ClienteSentinax::Paginas& ClienteSentinax::paginas() {
    if (paginas_)
        return *paginas_;
    const auto nomear = [](QWidget* pagina, const char* nome) {
        pagina->setObjectName(nome);
        return pagina;
    };
    QWidget* pai = janela_->paiDasPaginas();
    paginas_ = Paginas{new PaginaAcesso(pai), new PaginaNotificacoes(pai), new PaginaHorarios(pai),
                       new PaginaPersonalizar(pai)};
    janela_->adicionarPaginas({nomear(paginas_->acesso, "frameAcesso1"),
                               nomear(paginas_->notificacoes, "frameNotificacoes1"),
                               nomear(paginas_->horarios, "frameHorarios1"),
                               nomear(paginas_->personalizar, "framePersonalizar1")});
    const configuracoes::Bloqueios& bloqueios = arquivo_.sistema().bloqueios();
    paginas_->acesso->bloquear(bloqueios);
    paginas_->notificacoes->bloquear(bloqueios);
    paginas_->horarios->bloquear(bloqueios);
    paginas_->personalizar->bloquear(bloqueios);
    ligarPaginas();
    preencherPaginas();
    return *paginas_;
}

void ClienteSentinax::ligarPaginas() {
    // An edit on one page reads the values of all four again, so the settings in force match the
    // pages as a whole.
    connect(paginas_->acesso, &PaginaAcesso::alterada, this, [this] { tomarValoresDasPaginas(); });
    connect(paginas_->notificacoes, &PaginaNotificacoes::alterada, this,
            [this] { tomarValoresDasPaginas(); });
    // Raised before the schedule page's own signals below, so that those see the new values.
    connect(paginas_->horarios, &PaginaHorarios::alterada, this,
            [this] { tomarValoresDasPaginas(); });
    connect(paginas_->personalizar, &PaginaPersonalizar::alterada, this,
            [this] { tomarValoresDasPaginas(); });
    // What the schedule page shows is in force at once.
    connect(paginas_->horarios, &PaginaHorarios::intervaloAlterado, this,
            protegido([this] { programarTimers(); }));
    connect(paginas_->horarios, &PaginaHorarios::horariosAlterados, this,
            protegido([this] { programarTimers(); }));
    connect(paginas_->horarios, &PaginaHorarios::inclusaoRecusada, this,
            [this](regrasHorarios::Inclusao motivo) {
                executarProtegido([&] { apresentador_.mostrarRecusa(motivo); });
            });
    connect(paginas_->horarios, &PaginaHorarios::listaAlterada, this,
            protegido([this] { agendador_->reprogramarHorarios(); }));
    // Colour and effect come with the signal, so a choice can be tried before it is saved.
    connect(paginas_->personalizar, &PaginaPersonalizar::exemploPedido, this,
            [this](const QString& cor, std::uint32_t efeito) {
                executarProtegido([&] { avisos_.mostrarExemplo(cor, efeito); });
            });
}

// Declining to save reloads the file, which puts the stored values back in force and on the pages;
// otherwise the discarded edits would go on steering the checks. If the save or the load returns
// false, the window is not closed.
void ClienteSentinax::fecharPerguntando() {
    const bool feito =
        apresentador_.aceitaGravarAoFechar() ? gravarConfiguracoes() : carregarConfiguracoes();
    if (feito)
        janela_->close();
}
