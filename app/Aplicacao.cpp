#include "app/Aplicacao.h"

#include "account/TfrmPrimeiroAcesso.h"
#include "app/CaixaMensagem.h"
#include "app/FimAplicacao.h"
#include "app/InstanciaUnica.h"
#include "app/Janelas.h"
#include "app/RegraFalhas.h"
#include "app/TfrmClienteQuarixAlerta.h"
#include "check/TfrmCaixaAlerta.h"
#include "platform/SessionBus.h"
#include "settings/IniFile.h"
#include "settings/SettingsPath.h"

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
        return IniFile(settingsFilePath()).read("Acesso", "Plano", "").empty();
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
    std::unique_ptr<QWidget> janelaPrincipal;
    if (PrimeiroAcessoNecessario()) {
        frmPrimeiroAcesso = new TfrmPrimeiroAcesso();
        janelaPrincipal.reset(frmPrimeiroAcesso);
    } else {
        frmClienteQuarixAlerta = new TfrmClienteQuarixAlerta();
        janelaPrincipal.reset(frmClienteQuarixAlerta);
    }
    auto alertaOculto = std::make_unique<TfrmCaixaAlerta>();
    frmCaixaAlerta = alertaOculto.get();

    if (!(janelaPrincipal->windowState() & Qt::WindowMinimized))
        janelaPrincipal->show();
    if (!FimSolicitado())
        app.exec();

    frmCaixaAlerta = nullptr;
    alertaOculto.reset();
    // The main window opened after a first login belongs to the application too.
    if (frmPrimeiroAcesso && frmClienteQuarixAlerta)
        delete frmClienteQuarixAlerta;
    janelaPrincipal.reset();
    frmClienteQuarixAlerta = nullptr;
    frmPrimeiroAcesso = nullptr;
    return 0;
}
