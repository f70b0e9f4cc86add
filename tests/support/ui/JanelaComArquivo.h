#pragma once

#include "account/ui/PaginaAcesso.h"
#include "app/ClienteSentinax.h"
#include "app/ui/JanelaPrincipal.h"
#include "appearance/ui/PaginaNotificacoes.h"
#include "appearance/ui/PaginaPersonalizar.h"
#include "schedule/ui/PaginaHorarios.h"
#include "settings/IniFile.h"
#include "support/Arquivos.h"
#include "support/CaminhoConfiguracoes.h"
#include "support/Controles.h"
#include "support/RecordingServer.h"
#include "support/ScopedEnvironment.h"
#include "support/SoapVersionAnswer.h"
#include "support/ui/AguardarCliente.h"
#include "support/ui/AreaDeTrabalhoDeTeste.h"
#include "support/ui/ModalAnswerer.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <initializer_list>
#include <memory>
#include <string>
#include <utility>

// The main window created over a settings file given line by line, with the publication service
// on 127.0.0.1: the version check hears "current" and the logo address answers 404, so every
// settings load shows the logo's connection box, which is closed and recorded.
class JanelaComArquivo : public ::testing::Test {
protected:
    static constexpr const char* kCaixaLogo = "Problema na conexão|Erro ao conectar com o servidor";

    JanelaComArquivo() {
        std::filesystem::remove(settingsFilePath());
        ambiente.set("SENTINAX_SERVICE_URL", servidor.url());
        servidor.handle([](const httplib::Request& pedido, httplib::Response& resposta) {
            if (pedido.method == "POST")
                resposta.set_content(soapVersionAnswer({"0", "", "", "", ""}), "text/xml");
            else
                resposta.status = 404;
        });
    }

    ~JanelaComArquivo() override {
        cliente.reset();
        std::filesystem::remove(settingsFilePath());
    }

    // The lines joined with CR LF, as the file is kept on disk.
    static void guardar(std::initializer_list<std::string> linhas) {
        std::ofstream arquivo(settingsFilePath(), std::ios::binary);
        for (const std::string& linha : linhas)
            arquivo << linha << "\r\n";
    }

    void criarJanela(std::initializer_list<std::string> linhas) {
        guardar(linhas);
        criarJanela();
    }
    // The client and its main window as the start makes them over the file in place.
    void criarJanela() {
        cliente = std::make_unique<ClienteSentinax>(
            areaDeTrabalho.sobreEsta({{}, [] { return true; }, {}}));
        cliente->criarJanelaPrincipal(false);
        aguardarCliente(*cliente);
        janela = cliente->janelaPrincipal();
    }

    static std::string conteudo() { return lerArquivo(settingsFilePath()); }

    static std::string ler(const std::string& secao, const std::string& chave) {
        return IniFile(settingsFilePath()).read(secao, chave);
    }

    // The pages as the user finds them: built on first use, filled from the load made at start.
    PaginaAcesso& acesso() { return *cliente->paginas().acesso; }
    PaginaNotificacoes& notificacoes() { return *cliente->paginas().notificacoes; }
    PaginaHorarios& horarios() { return *cliente->paginas().horarios; }
    PaginaPersonalizar& personalizar() { return *cliente->paginas().personalizar; }

    std::string urlLogo() const { return servidor.url("/logo.jpg"); }

    int pedidosDeLogo() const {
        int pedidos = 0;
        for (const RecordedRequest& pedido : servidor.requests())
            pedidos += pedido.path == "/logo.jpg";
        return pedidos;
    }

    ScopedEnvironment ambiente;
    ModalAnswerer caixas;
    AreaDeTrabalhoDeTeste areaDeTrabalho;
    std::unique_ptr<ClienteSentinax> cliente;
    JanelaPrincipal* janela = nullptr;
    // Last, so that it stops before anything its handler reads goes away.
    RecordingServer servidor;
};
