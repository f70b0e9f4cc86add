#include "app/OpcoesLinha.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QStringList>
#include <cstdio>

namespace {

void escrever(std::FILE* destino, const QString& texto) {
    std::fputs(texto.toLocal8Bit().constData(), destino);
}

} // namespace

std::optional<int> tratarOpcoes(int argc, char** argv) {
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
    // Other options, Qt's own (-platform, -style...) among them, are no error: they are left to
    // the application.
    leitor.parse(argumentos);
    if (leitor.isSet(ajuda)) {
        // The usage line names the program as the application object gives it.
        int quantos = argc;
        const QCoreApplication nucleo(quantos, argv);
        escrever(stdout, leitor.helpText());
        return 0;
    }
    if (leitor.isSet(versao)) {
        // The number the window shows, then the build's.
        escrever(stdout,
                 QStringLiteral("Sentinax " SENTINAX_SHOWN_VERSION " (" SENTINAX_VERSION ")\n"));
        return 0;
    }
    return std::nullopt;
}
