#pragma once

#include "settings/SettingsPath.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <sstream>
#include <string>

// Each page test starts without a settings file and can put one in place and read its bytes.
class ArquivoConfiguracao : public ::testing::Test {
protected:
    void SetUp() override { std::filesystem::remove(settingsFilePath()); }
    void TearDown() override { std::filesystem::remove(settingsFilePath()); }

    static void guardar(const std::string& bytes) {
        std::ofstream(settingsFilePath(), std::ios::binary) << bytes;
    }

    static std::string conteudo() {
        std::ifstream entrada(settingsFilePath(), std::ios::binary);
        std::ostringstream saida;
        saida << entrada.rdbuf();
        return saida.str();
    }
};
