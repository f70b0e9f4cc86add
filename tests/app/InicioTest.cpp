/*
 * Checks that first access is needed unless [Acesso] holds a Plano that is not blank, and that
 * asking creates no file.
 */
#include "app/Aplicacao.h"
#include "settings/SettingsPath.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>

namespace {

TEST(Inicio, ThePlanDecidesBetweenFirstAccessAndTheMainWindow) {
    struct Case {
        const char* file; // nullptr: no settings file
        bool firstAccess;
    };
    // Spaces count as blank, any other text such as "qualquer" is enough, and section and key
    // match in either case.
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
        // The temporary stream closes at the end of its statement, so the content is on file
        // before the decision reads it.
        if (c.file)
            std::ofstream(settingsFilePath(), std::ios::binary) << c.file;
        EXPECT_EQ(PrimeiroAcessoNecessario(), c.firstAccess) << (c.file ? c.file : "no file");
    }
}

TEST(Inicio, DecidingCreatesNoSettingsFile) {
    std::filesystem::remove(settingsFilePath());
    PrimeiroAcessoNecessario();
    EXPECT_FALSE(std::filesystem::exists(settingsFilePath()));
}

} // namespace
