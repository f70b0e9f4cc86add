#pragma once

#include "support/Arquivos.h"
#include "support/CaminhoConfiguracoes.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <string>

// Each page test starts without a settings file and can put one in place and read its bytes.
class ArquivoConfiguracao : public ::testing::Test {
protected:
    void SetUp() override { std::filesystem::remove(settingsFilePath()); }
    void TearDown() override { std::filesystem::remove(settingsFilePath()); }

    static void guardar(const std::string& bytes) { gravarArquivo(settingsFilePath(), bytes); }
    static std::string conteudo() { return lerArquivo(settingsFilePath()); }
};
