#include "app/OpcoesLinha.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QStringList>
#include <cstdio>
#include <sysexits.h>

namespace {

// Qt reads these itself when the application object is created.
void aceitarOpcoesDoQt(QCommandLineParser& leitor) {
    for (const char* nome : {"platform", "platformpluginpath", "platformtheme", "plugin",
                             "qmljsdebugger", "qwindowgeometry", "qwindowicon", "qwindowtitle",
                             "session", "display", "geometry", "style", "stylesheet"}) {
        QCommandLineOption opcao(QString::fromLatin1(nome), QString(), QStringLiteral("valor"));
        opcao.setFlags(QCommandLineOption::HiddenFromHelp);
        leitor.addOption(opcao);
    }
    for (const char* nome : {"reverse", "widgetcount"}) {
        QCommandLineOption opcao(QString::fromLatin1(nome));
        opcao.setFlags(QCommandLineOption::HiddenFromHelp);
        leitor.addOption(opcao);
    }
}

void escrever(std::FILE* destino, const QString& texto) {
    std::fputs(texto.toLocal8Bit().constData(), destino);
}

} // namespace

std::optional<int> TratarOpcoes(int argc, char** argv) {
    if (argc <= 1)
        return std::nullopt;
    QStringList argumentos;
    for (int i = 0; i < argc; ++i)
        argumentos << QString::fromLocal8Bit(argv[i]);

    QCommandLineParser leitor;
    // Qt's own options are written with one dash.
    leitor.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    leitor.setApplicationDescription(
        QStringLiteral("Sentinax: avisa quando há novas publicações à sua espera."));
    const QCommandLineOption ajuda({QStringLiteral("h"), QStringLiteral("help")},
                                   QStringLiteral("Mostra esta ajuda e termina."));
    const QCommandLineOption versao({QStringLiteral("v"), QStringLiteral("version")},
                                    QStringLiteral("Mostra a versão e termina."));
    leitor.addOption(ajuda);
    leitor.addOption(versao);
    aceitarOpcoesDoQt(leitor);

    if (!leitor.parse(argumentos)) {
        escrever(stderr, QStringLiteral("sentinax: %1\nUse sentinax --help para ver as opções.\n")
                             .arg(leitor.errorText()));
        return EX_USAGE;
    }
    if (!leitor.positionalArguments().isEmpty()) {
        escrever(stderr,
                 QStringLiteral("sentinax: argumento inesperado: %1\nUse sentinax --help para ver "
                                "as opções.\n")
                     .arg(leitor.positionalArguments().constFirst()));
        return EX_USAGE;
    }
    if (leitor.isSet(ajuda)) {
        // The usage line names the program as the application object gives it.
        int quantos = argc;
        const QCoreApplication nucleo(quantos, argv);
        escrever(stdout, leitor.helpText());
        return 0;
    }
    if (leitor.isSet(versao)) {
        escrever(stdout, QStringLiteral("Sentinax " SENTINAX_VERSION "\n"));
        return 0;
    }
    return std::nullopt;
}
