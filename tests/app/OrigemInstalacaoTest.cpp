#include "app/OrigemInstalacao.h"

#include <QCoreApplication>
#include <QTemporaryDir>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>

namespace {

// A dpkg database that lists, for the package sentinax, the files given: this test's own
// executable stands for the installed program.
class OrigemInstalacaoTest : public ::testing::Test {
protected:
    std::string banco(const std::vector<std::string>& arquivos) const {
        const std::filesystem::path info = pasta.filePath("info").toStdString();
        std::filesystem::create_directories(info);
        std::ofstream lista(info / "sentinax.list");
        for (const std::string& arquivo : arquivos)
            lista << arquivo << '\n';
        return pasta.path().toStdString();
    }

    const QTemporaryDir pasta;
    const std::string esteExecutavel = QCoreApplication::applicationFilePath().toStdString();
};

TEST_F(OrigemInstalacaoTest, TheRunningExecutableListedByThePackageMeansInstalledByIt) {
    EXPECT_EQ(modoAtualizacaoDaPartida(banco({"/usr", "/usr/bin", esteExecutavel})),
              ModoAtualizacao::InstaladoPorPacote);
}

TEST_F(OrigemInstalacaoTest, AnythingElseUpdatesItself) {
    EXPECT_EQ(modoAtualizacaoDaPartida(banco({"/usr/bin/sentinax", esteExecutavel + ".old"})),
              ModoAtualizacao::Proprio);
    EXPECT_EQ(modoAtualizacaoDaPartida(pasta.filePath("ausente").toStdString()),
              ModoAtualizacao::Proprio);
    // No test is installed by the system's package.
    EXPECT_EQ(modoAtualizacaoDaPartida(), ModoAtualizacao::Proprio);
}

} // namespace
