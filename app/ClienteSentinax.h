#pragma once

#include "app/Apresentador.h"
#include "app/Avisos.h"
#include "app/CaminhoConfiguracoes.h"
#include "app/OrigemInstalacao.h"
#include "app/PastasUsuario.h"
#include "app/Rede.h"
#include "app/ui/CaixasDoPrograma.h"
#include "app/ui/JanelaPrincipal.h"
#include "check/RegistroVerificacao.h"
#include "check/SinalPendencia.h"
#include "platform/ExecucaoProtegida.h"
#include "platform/KeyringKey.h"
#include "schedule/Agendador.h"
#include "settings/ArquivoConfiguracoes.h"

#include <QObject>
#include <QThreadPool>
#include <QTime>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

class FluxoAtualizacao;
class JanelaDownload;
class JanelaPrimeiroAcesso;
struct AcessoValidado;
struct PublicacoesConsultadas;
class PaginaAcesso;
class PaginaHorarios;
class PaginaNotificacoes;
class PaginaPersonalizar;

// The client as a whole: it owns every window and object, wires them, and runs the operations
// that join the settings file, the service and the windows.
class ClienteSentinax : public QObject {
    Q_OBJECT
public:
    // What the client takes from its surroundings, replaceable in tests.
    struct Dependencias {
        // The time of day the listed check times are compared with.
        std::function<QTime()> relogio;
        // Whether the desktop offers a notification area (the offscreen platform has none).
        std::function<bool()> bandejaDisponivel;
        Rede::Limites limites = Rede::configurados();
        // Empty: the one configured for this run, the office's included
        // (Rede::enderecoConfigurado).
        std::string enderecoServico = {};
        // The user's home, configuration and data folders.
        UserFolders pastasUsuario = pastasUsuarioDaPartida();
        // Chosen with the configuration folder above as it stands when this is made.
        std::string caminhoConfiguracoes = caminhoConfiguracoesDaPartida(pastasUsuario.config);
        // The system's configuration folders, whose Sentinax/Sentinax.dat holds the office's
        // settings beneath the user's (ConfiguracaoSistema), read once when the client is made.
        std::vector<std::string> pastasSistema = pastasSistemaDaPartida();
        // Who is shown a failure while no main window exists: the program's standard error box;
        // nothing but the log when left empty. Afterwards failures are only logged, so that the
        // window is never covered by error boxes.
        RelatorFalhas relatorAntesDaJanela = {};
        // The boxes the presenter opens: the program's own when left empty.
        Caixas* caixas = nullptr;
        // How this installation gets its new versions, found from how it was installed. The
        // office's system settings (Atualizacao=Pacote) turn the program's own check off whatever
        // this says.
        ModoAtualizacao modoAtualizacao = modoAtualizacaoDaPartida();
        // Whether the desktop silences notifications now: the desktop's own answer when left
        // empty.
        std::shared_ptr<DoNotDisturb> naoPerturbe = {};
        // Sends the desktop's notifications: to its notification service when left empty.
        Avisos::Notificador notificador = {};
    };

    ClienteSentinax();
    explicit ClienteSentinax(Dependencias dependencias);
    ~ClienteSentinax() override;

    // The start: the first-access window while [Acesso] Plano is empty (a missing file included),
    // the main window otherwise; either is shown unless it withdrew into the notification area.
    // The protection key is resolved meanwhile, without blocking: the main window, whose load
    // opens the password, comes once it is, and so does storing a first access's account.
    void iniciar();
    // Creates the main window and runs its creation: load, timers, version check, withdrawal.
    // True when it withdrew into the notification area; at the end of a first login it does not.
    bool criarJanelaPrincipal(bool aposPrimeiroAcesso);

    JanelaPrincipal* janelaPrincipal() const { return janela_.get(); }
    JanelaPrimeiroAcesso* janelaPrimeiroAcesso() const { return primeiroAcesso_.get(); }
    // The settings as last loaded and saved; a file changed behind the program's back is seen
    // after the next load.
    ArquivoConfiguracoes& arquivoConfiguracoes() { return arquivo_; }

    // The settings in force: the last load, with the pages' edits, saved or not. Handed to the
    // scheduler whenever they change.
    const configuracoes::Preferencias& preferenciasEmVigor() const { return emVigor_; }

    // The four settings pages, which show the settings in force and hand back each edit. Built
    // the first time they are needed (the window shown, a save, the panel's link); until then
    // they cost neither memory nor the font set-up they would need.
    struct Paginas {
        PaginaAcesso* acesso;
        PaginaNotificacoes* notificacoes;
        PaginaHorarios* horarios;
        PaginaPersonalizar* personalizar;
    };
    const Paginas& paginas();

    // Ends the application: its event loop, and any modal loop running when it next takes a
    // message. Queued, so that an end asked for before the loop runs still ends it; the code after
    // the request in the same handler still runs.
    void encerrar();
    // True once the end was asked for: the start does not enter the event loop then.
    bool encerrado() const { return encerrado_; }

    // A failure that reached an entry point, shown as relatorAntesDaJanela says.
    void relatarFalha(const QString& descricao) const;

    // One check, the call made off the GUI thread; antesDeEnviar runs just before the request goes
    // out, and only if it does. A check asked for while one runs is dropped, not queued. The
    // values in force when it starts decide how its answer is shown. The log says why it ran.
    void verificarPublicacoes(MotivoVerificacao motivo,
                              const std::function<void()>& antesDeEnviar = {});
    bool verificando() const { return verificando_; }
    // True while a call or download of the client runs or its outcome waits to be shown, and while
    // the start waits for the keyring.
    bool ocupado() const {
        return esperandoChave_ || verificando_ || validandoAcesso_ || logosPendentes_ > 0 ||
               atualizando_;
    }
    // False when the user's action must stop here: no file to load, or a failure the user was told
    // of and that ends the application.
    bool carregarConfiguracoes();
    bool gravarConfiguracoes();
    void programarTimers();
    // Both run off the GUI thread: the version check and the download it may lead to (with their
    // boxes and the download's window, see FluxoAtualizacao), and the account's logo.
    void verificarVersao();
    void baixarLogo();
    // Leaves the page shown, as the user may, and shows this one: at once, or when the service has
    // answered about the account typed on the access page. Nothing while that answer is awaited.
    void mudarAba(JanelaPrincipal::Pagina pagina);

Q_SIGNALS:
    // A check's answer, or its failure, was shown (a check that sent nothing included).
    void verificacaoConcluida();
    // An account's validation ended and its answer was shown: the first access's, or the access
    // page's with the page change or save that waited for it.
    void validacaoConcluida();

private:
    void ligarJanela();
    void ligarAtualizacao();
    void ligarPaginas();
    void confirmarPrimeiroAcesso(const QString& login, const QString& senha, const QString& uf);
    void concluirPrimeiroAcesso(const AcessoValidado& validado);
    void chaveResolvida();
    // Runs passo now if the protection key is resolved, else when it is.
    void depoisDaChave(std::function<void()> passo);
    // The leave check of the page shown; depois runs only when the page lets go.
    void verificarPaginaMostrada(const std::function<void()>& depois);
    // A changed account is validated off the GUI thread: depois runs once its answer is shown.
    void verificarAlteracoesAcesso(const std::function<void()>& depois);
    void validarAlteracoesAcesso(const configuracoes::Acesso& mostrado,
                                 const std::function<void()>& depois);
    void mostrarAcessoArmazenado();
    // The user was told; the application ends and the action stops.
    bool falhaFatal(const QString& titulo);
    void preencherPaginas();
    // What the pages show becomes the settings in force.
    void tomarValoresDasPaginas();
    void entregarAoAgendador();

    void salvarTudo();
    void fecharPerguntando();
    void verificarAPedido();
    void mostrarConsulta(const PublicacoesConsultadas& consulta,
                         const configuracoes::Notificacoes& aviso,
                         const configuracoes::Personalizacao& aparencia);
    void abrirSiteDoPainel();
    void abrirSiteDaConta();
    // The failure rule with this client's reporter, for what runs before the main window exists.
    void executarRelatando(const std::function<void()>& corpo) const;

    Dependencias dependencias_;
    // Sentinax.dat, held once.
    ArquivoConfiguracoes arquivo_;
    Rede rede_;
    CaixasDoPrograma caixasDoPrograma_;
    // Tells the user what the operations found.
    Apresentador apresentador_;
    SinalPendencia pendencia_;
    Avisos avisos_;
    Agendador* agendador_;
    std::unique_ptr<JanelaPrimeiroAcesso> primeiroAcesso_;
    std::unique_ptr<JanelaPrincipal> janela_;
    std::optional<Paginas> paginas_;
    configuracoes::Preferencias emVigor_;
    bool encerrado_ = false;
    bool verificando_ = false;
    // One account validation at a time: the first access's or the access page's.
    bool validandoAcesso_ = false;
    FluxoAtualizacao* atualizacao_;
    std::unique_ptr<JanelaDownload> janelaDownload_;
    // The last logo download asked for, and how many have not been shown yet.
    int pedidosLogo_ = 0;
    int logosPendentes_ = 0;
    // From the version check's start to its end (the download it may lead to included).
    bool atualizando_ = false;
    // What runs once the next logo's outcome is shown, in order: what came after the logo's box and
    // request when the download ran on the GUI thread (the keyring's box, the version check).
    void depoisDoLogo(std::function<void()> passo) { aposLogo_.push_back(std::move(passo)); }
    std::vector<std::function<void()>> aposLogo_;
    bool chaveResolvida_ = false;
    // From the start until the keyring has answered (the start goes on then).
    bool esperandoChave_ = false;
    std::function<void()> aguardandoChave_;
    // Dropped first when the client goes: the key's answer is never posted to a client gone.
    KeyringKeySubscription chave_;
    // The service calls in flight; emptied, their transfers cancelled, before the client goes.
    QThreadPool trabalhos_;
};
