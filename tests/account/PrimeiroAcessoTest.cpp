/*
 * Checks how the stored Plano value decides whether the first access is needed, by putting a real
 * file at the test's settings path and asking primeiroAcessoNecessario. The tests share that path,
 * so they clear it before they set up a case.
 */
#include "account/PrimeiroAcesso.h"
#include "settings/ArquivoConfiguracoes.h"
#include "support/CaminhoConfiguracoes.h"
#include "support/PastasDeTeste.h"

#include <filesystem>
#include <fstream>
#include <functional>
#include <gtest/gtest.h>
#include <sys/stat.h>

namespace {

bool primeiroAcessoNoArquivo() {
    // A new object per call, so the answer comes from the file as it is now.
    ArquivoConfiguracoes arquivo(settingsFilePath(), pastaDaChave());
    return primeiroAcessoNecessario(arquivo);
}

TEST(Inicio, ThePlanDecidesBetweenFirstAccessAndTheMainWindow) {
    struct Case {
        const char* file; // nullptr: no settings file
        bool firstAccess;
    };
    // A value of blanks alone counts as no plan and other text as one, even "qualquer"; section
    // and key match regardless of letter case.
    const Case cases[] = {
        {nullptr, true},
        {"[Aviso]\r\nModo=Alerta\r\n", true},
        {"[Acesso]\r\nLogin=X\r\n", true},
        {"[Acesso]\r\nPlano=\r\n", true},
        {"[Acesso]\r\nPlano=  \r\n", true},
        {"[Acesso]\r\nPlano=1\r\n", false},
        {"[acesso]\r\nplano=qualquer\r\n", false},
    };
    for (const Case& c : cases) {
        std::filesystem::remove(settingsFilePath());
        if (c.file)
            std::ofstream(settingsFilePath(), std::ios::binary) << c.file;
        EXPECT_EQ(primeiroAcessoNoArquivo(), c.firstAccess) << (c.file ? c.file : "no file");
    }
}

// What cannot be a settings file is no first run: the main window's load reports it and ends.
TEST(Inicio, WhatCannotBeASettingsFileIsLeftToTheMainWindowsLoad) {
    const std::pair<const char*, std::function<void()>> cases[] = {
        {"a huge file",
         [] {
             std::ofstream(settingsFilePath(), std::ios::binary)
                 << std::string(IniFile::maxFileBytes + 1, 'x');
         }},
        {"a named pipe", [] { ASSERT_EQ(::mkfifo(settingsFilePath().c_str(), 0600), 0); }},
    };
    for (const auto& [name, make] : cases) {
        std::filesystem::remove(settingsFilePath());
        // An ASSERT that fails inside make leaves just the lambda, so the check below still runs.
        make();
        EXPECT_FALSE(primeiroAcessoNoArquivo()) << name;
    }
    // A pipe left at the path would make a later open for writing wait until a reader came.
    std::filesystem::remove(settingsFilePath());
}

TEST(Inicio, DecidingCreatesNoSettingsFile) {
    std::filesystem::remove(settingsFilePath());
    primeiroAcessoNoArquivo();
    EXPECT_FALSE(std::filesystem::exists(settingsFilePath()));
}

} // namespace
