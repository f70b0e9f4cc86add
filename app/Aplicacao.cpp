#include "app/Aplicacao.h"

#include "account/ui/TfrmPrimeiroAcesso.h"
#include "app/CaixaMensagem.h"
#include "app/CaixasDoPrograma.h"
#include "app/InstanciaUnica.h"
#include "app/Janelas.h"
#include "app/TfrmClienteQuarixAlerta.h"
#include "platform/ExecucaoProtegida.h"
#include "platform/PedidoFim.h"
#include "platform/SessionBus.h"
#include "settings/Configuracoes.h"
#include "settings/IniFile.h"
#include "settings/SettingsPath.h"

#include <QMessageBox>
#include <memory>

namespace {

const QString tituloAplicacao = QStringLiteral("Sentinax");

// Window placement and opacity effects need X11; under Wayland, XWayland gives us that.
void preferirX11() {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && !qEnvironmentVariableIsEmpty("DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "xcb");
}

int recusarSegundaInstancia(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(tituloAplicacao);
    TfrmCaixaMensagem::MostrarMensagem(
        "Sentinax já esta em execução!",
        "Outra instância do Sentinax já está sendo executado neste computador.");
    return 0;
}

// Until the main window exists a failure is shown, as the platform's standard error box does.
void mostrarFalhaPadrao(const QString& descricao) {
    QMessageBox::critical(nullptr, QApplication::applicationName(), descricao);
}

} // namespace

Aplicacao::Aplicacao(int& argc, char** argv) : QApplication(argc, argv) {
    setApplicationName(tituloAplicacao);
    setApplicationVersion(SENTINAX_VERSION);
    setQuitOnLastWindowClosed(false);
}

bool Aplicacao::notify(QObject* receiver, QEvent* event) {
    bool resultado = false;
    executarProtegido([&] { resultado = QApplication::notify(receiver, event); });
    return resultado;
}

bool PrimeiroAcessoNecessario() {
    try {
        return configuracoes::lerPlano(IniFile(settingsFilePath())).isEmpty();
    } catch (const IniReadError&) {
        // Something that cannot be settings is there: the main window's load reports it and ends.
        return false;
    }
}

int ExecutarSentinax(int argc, char** argv) {
    preferirX11();
    disableSessionBusAutolaunch();
    if (OutraInstanciaEmExecucao())
        return recusarSegundaInstancia(argc, argv);

    Aplicacao app(argc, argv);
    CaixasDoPrograma caixas;
    instalarCaixas(&caixas);
    substituirRelatorFalhas(mostrarFalhaPadrao);
    std::unique_ptr<QWidget> janelaPrincipal;
    if (PrimeiroAcessoNecessario()) {
        frmPrimeiroAcesso = new TfrmPrimeiroAcesso();
        janelaPrincipal.reset(frmPrimeiroAcesso);
    } else {
        frmClienteQuarixAlerta = new TfrmClienteQuarixAlerta();
        janelaPrincipal.reset(frmClienteQuarixAlerta);
    }

    if (!(janelaPrincipal->windowState() & Qt::WindowMinimized))
        janelaPrincipal->show();
    if (!FimSolicitado())
        app.exec();

    // The main window opened after a first login belongs to the application too.
    if (frmPrimeiroAcesso && frmClienteQuarixAlerta)
        delete frmClienteQuarixAlerta;
    janelaPrincipal.reset();
    frmClienteQuarixAlerta = nullptr;
    frmPrimeiroAcesso = nullptr;
    instalarCaixas(nullptr);
    return 0;
}
