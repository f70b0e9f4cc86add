/*
 * Runs the program from the command line to the end of the event loop. executarSentinax settles
 * options, logging, environment and the single-instance check before it builds the Aplicacao, then
 * lets a ClienteSentinax live in an inner block. While that client exists, failures caught in
 * notify are reported to it.
 */
#include "app/Aplicacao.h"

#include "app/ClienteSentinax.h"
#include "app/InstanciaUnica.h"
#include "app/OpcoesLinha.h"
#include "app/Registro.h"
#include "app/TraducaoQt.h"
#include "app/ui/CaixaMensagem.h"
#include "platform/ExecucaoProtegida.h"
#include "platform/FreeMemory.h"
#include "platform/SessionBus.h"

#include <QMessageBox>

namespace {

const QString tituloAplicacao = QStringLiteral("Sentinax");

// Window placement and opacity effects need X11; under Wayland, XWayland gives us that.
void preferirX11() {
    // A platform chosen by the user wins. This must run before the application object is built,
    // because Qt picks its platform plugin there.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && !qEnvironmentVariableIsEmpty("DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "xcb");
}

int recusarSegundaInstancia(int argc, char** argv) {
    // No application object exists yet on this path, and a message box cannot be shown without
    // one.
    QApplication app(argc, argv);
    QApplication::setApplicationName(tituloAplicacao);
    CaixaMensagem::mostrar("Sentinax já esta em execução!",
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
    setDesktopFileName(QStringLiteral(SENTINAX_APP_ID));
    // The program can go on with no window open, so closing the last one must not end the event
    // loop.
    setQuitOnLastWindowClosed(false);
    traduzirTextosDoQt(*this);
}

bool Aplicacao::notify(QObject* receiver, QEvent* event) {
    // Stays false, meaning not handled, when the delivery throws before giving a result.
    bool resultado = false;
    executarProtegido([&] { resultado = QApplication::notify(receiver, event); }, relator_);
    return resultado;
}

int executarSentinax(int argc, char** argv) {
    const OpcoesLinha opcoes = tratarOpcoes(argc, argv);
    if (opcoes.fim)
        return *opcoes.fim;
    prepararRegistro(opcoes.detalhado);
    preferirX11();
    disableSessionBusAutolaunch();
    if (outraInstanciaEmExecucao())
        return recusarSegundaInstancia(argc, argv);

    Aplicacao app(argc, argv);
    {
        // The inner block destroys the client before the application object it depends on.
        ClienteSentinax::Dependencias dependencias;
        dependencias.relatorAntesDaJanela = mostrarFalhaPadrao;
        ClienteSentinax cliente(std::move(dependencias));
        app.relatarFalhasCom(
            [&cliente](const QString& descricao) { cliente.relatarFalha(descricao); });
        cliente.iniciar();
        returnFreedMemory();
        // A quit asked for before exec() starts has no effect on it, so a client that already
        // ended must not enter the loop.
        if (!cliente.encerrado())
            app.exec();
        // The reporter holds a reference to cliente and has to be dropped before the client is
        // destroyed.
        app.relatarFalhasCom({});
    }
    return 0;
}
