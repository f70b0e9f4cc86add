/*
 * Runs a local demo server until SIGINT or SIGTERM arrives or serving ends by itself. The command
 * line is read first, and a bad one ends the program before any server exists. Then the main
 * thread serves while a second thread waits for the signal and tells the server to stop. The
 * signals must be blocked before the server and that thread are created.
 */
#include "tools/demo/ServidorDemo.h"

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <pthread.h>
#include <string>
#include <thread>

namespace {

constexpr int kUsageError = 64;

const char* const kUsage =
    "uso: sentinax-demo-service [--port N] [--scenario ARQUIVO.json]\n"
    "  Faz o papel do editor em 127.0.0.1: serviço SOAP, logotipo, instalador e página do site.\n"
    "  --port N        porta em 127.0.0.1 (0, o padrão, escolhe uma livre)\n"
    "  --scenario F    contas e respostas em JSON, como tools/cenario-exemplo.json\n"
    "                  (sem ele: login 12345, senha demo, UF SP)\n"
    "  Imprime o endereço do serviço numa linha quando está pronto; termina com SIGINT ou "
    "SIGTERM.\n";

int erroDeUso(const std::string& problema) {
    std::cerr << "sentinax-demo-service: " << problema << "\n" << kUsage;
    return kUsageError;
}

bool readPort(const std::string& text, int& port) {
    try {
        size_t used = 0;
        port = std::stoi(text, &used);
        // stoi stops quietly at the first character that is no digit, so "80x" gives 80 with used
        // 2 of 3 and is refused here; text without a number, or one too large for an int, throws
        // instead.
        return used == text.size() && port >= 0 && port <= 65535;
    } catch (const std::exception&) {
        return false;
    }
}

} // namespace

int main(int argc, char** argv) {
    int port = 0;
    std::string scenarioPath;
    for (int i = 1; i < argc; ++i) {
        const std::string argument = argv[i];
        if (argument == "--help" || argument == "-h") {
            std::cout << kUsage;
            return 0;
        }
        // Past the help check every argument needs a value, so an unknown one in last place is
        // also reported as lacking its value.
        if (i + 1 >= argc)
            return erroDeUso("falta o valor de " + argument);
        if (argument == "--port") {
            if (!readPort(argv[++i], port))
                return erroDeUso(std::string("porta inválida: ") + argv[i]);
        } else if (argument == "--scenario") {
            scenarioPath = argv[++i];
        } else {
            return erroDeUso("argumento desconhecido: " + argument);
        }
    }

    // Signals are taken by a thread of our own, which stops the server cleanly.
    sigset_t endSignals;
    sigemptyset(&endSignals);
    sigaddset(&endSignals, SIGINT);
    sigaddset(&endSignals, SIGTERM);
    // Threads started later inherit this mask. Without it a signal could take its default action
    // and kill the process instead of waiting for sigwait.
    pthread_sigmask(SIG_BLOCK, &endSignals, nullptr);

    try {
        ServidorDemo server(scenarioPath.empty() ? cenarioPadrao() : lerCenario(scenarioPath),
                            port);
        server.registrarEm(stderr);
        std::thread stopper([&server, &endSignals] {
            int received = 0;
            sigwait(&endSignals, &received);
            server.parar();
        });
        // endl flushes, so a program reading the address through a pipe gets it before atender
        // blocks.
        std::cout << server.enderecoDoServico() << std::endl;
        server.atender();
        // Also when serving ended by itself: release the stopper before the server goes.
        pthread_kill(stopper.native_handle(), SIGTERM);
        // The thread refers to server and endSignals, and destroying a std::thread that is still
        // joinable would terminate the process.
        stopper.join();
    } catch (const std::exception& error) {
        std::cerr << "sentinax-demo-service: " << error.what() << "\n";
        return 1;
    }
    return 0;
}
