#pragma once

#include "platform/HttpLimits.h"
#include "service/FabricaServico.h"
#include "update/BaixarArquivo.h"

#include <atomic>
#include <string>

// Every call of the publication service and every download of the client goes through here, with
// its bounds: the transport's connect and stall limits, an overall deadline on each transfer, a
// speed floor on downloads and a size cap. A transfer past its bounds fails like a lost
// connection, and each operation tells it as such.
class Rede {
public:
    struct Limites {
        HttpLimits servico = kServiceCallLimits;
        HttpLimits logo = kSmallDownloadLimits;
        HttpLimits instalador = kDownloadLimits;
    };

    Rede(Limites limites, std::string enderecoServico);
    // Its transfers hold a pointer to its cancel flag.
    Rede(const Rede&) = delete;
    Rede& operator=(const Rede&) = delete;

    // The bounds of this run: the environment variable SENTINAX_SERVICE_DEADLINE, a whole number
    // of seconds, replaces the deadline of a service call (anything else keeps the default).
    static Limites configurados();
    // The service's endpoint for this run: SENTINAX_SERVICE_URL when set and not empty, else the
    // office's (its system settings' Servidor) when given, else the build's.
    static std::string enderecoConfigurado(const std::string& doEscritorio = {});

    FabricaServico servico() const;
    BaixarArquivo logo() const;
    BaixarArquivo instalador() const;

    // Ends every transfer in flight, and any started later, within about a second: the program is
    // ending. Safe from any thread.
    void cancelarTransferencias();

private:
    std::atomic<bool> cancelado_{false};
    Limites limites_;
    std::string enderecoServico_;
};
