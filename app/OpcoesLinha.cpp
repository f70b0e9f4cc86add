#include "app/OpcoesLinha.h"

#include "app/TraducaoQt.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QStringList>
#include <cstdio>

namespace {

void escrever(std::FILE* destino, const QString& texto) {
    std::fputs(texto.toLocal8Bit().constData(), destino);
}

} // namespace

OpcoesLinha tratarOpcoes(int argc, char** argv) {
    if (argc <= 1)
        return {};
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
    const QCommandLineOption detalhado(
        QStringLiteral("verbose"),
        QStringLiteral("Registra no erro padrão cada verificação de publicações (o motivo, o "
                       "resultado, a contagem e o tempo), a verificação da versão e o download do "
                       "logo."));
    leitor.addOption(ajuda);
    leitor.addOption(versao);
    leitor.addOption(detalhado);
    // Other options, Qt's own (-platform, -style...) among them, are no error: they are left to
    // the application.
    leitor.parse(argumentos);
    if (leitor.isSet(ajuda)) {
        // The usage line names the program as the application object gives it, and Qt's own
        // words in it speak the program's language.
        int quantos = argc;
        QCoreApplication nucleo(quantos, argv);
        traduzirTextosDoQt(nucleo);
        escrever(stdout, leitor.helpText());
        return {0};
    }
    if (leitor.isSet(versao)) {
        // The number the window shows, then the build's.
        escrever(stdout,
                 QStringLiteral("Sentinax " SENTINAX_SHOWN_VERSION " (" SENTINAX_VERSION ")\n"));
        return {0};
    }
    return {std::nullopt, leitor.isSet(detalhado)};
}
