#include "app/OpcoesLinha.h"

#include <QProcess>
#include <gtest/gtest.h>
#include <vector>

namespace {

// The number the window shows ("Versão 2.00"), then the build's.
constexpr const char* versao = "Sentinax 2.00 (" SENTINAX_VERSION ")\n";

// The client started with these arguments and no display of any kind: an option that answers by
// itself must never reach the windows.
TEST(OpcoesLinha, AnswerWithoutADisplay) {
    struct Caso {
        QStringList argumentos;
        int status;
        const char* saida; // contained in the standard output
        const char* erros; // contained in the standard error
    };
    const Caso casos[] = {
        {{"--version"}, 0, versao, ""},
        {{"-v"}, 0, versao, ""},
        {{"-platform", "xcb", "--version"}, 0, versao, ""},
        {{"--help"}, 0, "--version", ""},
        // Qt's own words in the help speak Portuguese too.
        {{"--help"}, 0, "Uso: ", ""},
        {{"--help"}, 0, "Opções:", ""},
        {{"--help"}, 0, "--verbose", ""},
        {{"-h"}, 0, "--help", ""},
        {{"--nada", "--help"}, 0, "--version", ""},
        {{"abrir", "--version"}, 0, versao, ""},
    };
    QProcessEnvironment ambiente = QProcessEnvironment::systemEnvironment();
    for (const char* variavel : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
        ambiente.remove(variavel);
    for (const Caso& caso : casos) {
        const std::string nome = caso.argumentos.join(' ').toStdString();
        QProcess cliente;
        cliente.setProcessEnvironment(ambiente);
        cliente.start(SENTINAX_CLIENT_PATH, caso.argumentos);
        ASSERT_TRUE(cliente.waitForFinished(30000)) << nome;
        const QString saida = QString::fromUtf8(cliente.readAllStandardOutput());
        const QString erros = QString::fromUtf8(cliente.readAllStandardError());
        EXPECT_EQ(cliente.exitStatus(), QProcess::NormalExit) << nome;
        EXPECT_EQ(cliente.exitCode(), caso.status) << nome << ": " << erros.toStdString();
        EXPECT_TRUE(saida.contains(QString::fromUtf8(caso.saida)))
            << nome << ": " << saida.toStdString();
        EXPECT_TRUE(erros.contains(QString::fromUtf8(caso.erros)))
            << nome << ": " << erros.toStdString();
        EXPECT_EQ(saida.isEmpty(), caso.status != 0) << nome;
        EXPECT_EQ(erros.isEmpty(), caso.status == 0) << nome << ": " << erros.toStdString();
    }
}

// --verbose asks for the detailed log and the program starts as usual, with any other option.
TEST(OpcoesLinha, VerboseAsksForTheDetailedLog) {
    struct Caso {
        std::vector<const char*> argumentos;
        bool detalhado;
    };
    const Caso casos[] = {
        {{"sentinax"}, false},
        {{"sentinax", "--verbose"}, true},
        {{"sentinax", "-platform", "offscreen", "--verbose"}, true},
        {{"sentinax", "--nada"}, false},
    };
    for (const Caso& caso : casos) {
        std::vector<char*> argv;
        for (const char* argumento : caso.argumentos)
            argv.push_back(const_cast<char*>(argumento));
        const OpcoesLinha opcoes = tratarOpcoes(int(argv.size()), argv.data());
        EXPECT_FALSE(opcoes.fim.has_value()) << caso.argumentos.size();
        EXPECT_EQ(opcoes.detalhado, caso.detalhado) << caso.argumentos.back();
    }
}

} // namespace
