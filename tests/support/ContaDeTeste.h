#pragma once

#include "service/FabricaServico.h"
#include "service/Registros.h"
#include "settings/ArquivoConfiguracoes.h"
#include "support/Arquivos.h"
#include "support/PastasDeTeste.h"
#include "support/RecordingServer.h"
#include "support/ScopedEnvironment.h"

#include <QTemporaryDir>
#include <QtGlobal>
#include <gtest/gtest.h>
#include <optional>
#include <string>

// A ValidaLogin answer as the publisher's service sends it.
std::string respostaValidaLogin(const RetornoValidaLogin& retorno);

// An accepted login with distinct values in every field.
RetornoValidaLogin loginAceito();

// Every account test talks to a real service on 127.0.0.1 and keeps its settings in a folder of
// its own. Each test brings what answers the program's boxes.
class ContaDeTeste : public ::testing::Test {
protected:
    ContaDeTeste();

    // Answers ValidaLogin with this record; every other request gets a 404.
    void responder(const RetornoValidaLogin& retorno);

    std::string caminhoConfiguracoes() const;
    std::string configuracoes() const { return lerArquivo(caminhoConfiguracoes()); }
    void escreverConfiguracoes(const std::string& bytes) const {
        gravarArquivo(caminhoConfiguracoes(), bytes);
    }

    // The settings as the program holds them after loading the file as it is now.
    ArquivoConfiguracoes& carregado() {
        arquivo_.emplace(caminhoConfiguracoes(), pastaDaChave());
        arquivo_->carregar();
        return *arquivo_;
    }

    // The number of ValidaLogin requests the service received.
    int pedidosDeLogin() const;
    // Fresh proxies of the service that SENTINAX_SERVICE_URL names (the one on 127.0.0.1 unless a
    // test points it elsewhere).
    static FabricaServico servico() {
        return
            [] { return obterServico(qEnvironmentVariable("SENTINAX_SERVICE_URL").toStdString()); };
    }

    RecordingServer servidor;
    QTemporaryDir pasta;
    ScopedEnvironment ambiente;

private:
    std::optional<ArquivoConfiguracoes> arquivo_;
};
