#pragma once

#include "tools/demo/CenarioDemo.h"

#include <atomic>
#include <chrono>
#include <cstdio>
#include <httplib.h>
#include <string>
#include <thread>

// The demo publisher on 127.0.0.1: the SOAP service at /ws/quarixAlerta.php, the account's logo
// at /logo.jpg, installers at /download/<name> and the site's entry page at /site/entrar.
class ServidorDemo {
public:
    // Listens on the port (0 picks a free one). Throws std::runtime_error when it cannot.
    explicit ServidorDemo(CenarioDemo cenario = cenarioPadrao(), int porta = 0);
    // Stops serving and waits for a background thread.
    ~ServidorDemo();
    ServidorDemo(const ServidorDemo&) = delete;
    ServidorDemo& operator=(const ServidorDemo&) = delete;

    // Serves on the calling thread until parar().
    void atender();
    // Serves on a thread of its own until parar() or destruction; returns once it accepts.
    void atenderEmSegundoPlano();
    void parar();
    // One line per request on this stream (nothing by default); never a password.
    void registrarEm(std::FILE* destino) { registro_ = destino; }

    int portaEscutada() const { return porta_; }
    std::string enderecoBase() const;      // http://127.0.0.1:PORT
    std::string enderecoDoServico() const; // enderecoBase() + "/ws/quarixAlerta.php"

private:
    void registrar(const std::string& linha) const;
    void servirInstalador(const std::string& linha, httplib::Response& resposta) const;
    // Waits that long, or until the demo is stopped.
    void esperar(std::chrono::milliseconds duracao) const;

    CenarioDemo cenario_;
    std::string logo_;
    httplib::Server servidor_;
    int porta_ = -1;
    std::atomic<bool> atendendo_ = false;
    std::atomic<bool> paradaPedida_ = false;
    std::FILE* registro_ = nullptr;
    std::thread segundoPlano_;
};
