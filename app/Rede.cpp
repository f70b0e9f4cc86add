/*
 * Hands out functions for the service and the downloads, each with its own copy of the limits. The
 * copies share a pointer to cancelado_, so one cancelarTransferencias reaches them all, and this
 * object must outlive them.
 */
#include "app/Rede.h"

#include "platform/HttpDownload.h"

#include <QString>
#include <QtGlobal>

namespace {

BaixarArquivo baixarCom(const HttpLimits& limites) {
    return [limites](const std::string& endereco, const std::string& destino,
                     const ProgressoDownload& progresso) {
        downloadToFile(endereco, destino, limites, progresso);
    };
}

} // namespace

Rede::Limites Rede::configurados() {
    Limites limites;
    bool numero = false;
    const int segundos = qEnvironmentVariableIntValue("SENTINAX_SERVICE_DEADLINE", &numero);
    // "30" gives 30 seconds; an unset, non-numeric, zero or negative value keeps the default.
    if (numero && segundos > 0)
        limites.servico.deadline = std::chrono::seconds(segundos);
    return limites;
}

// The environment comes first, then the office's address, then the built-in one; an empty variable
// counts as unset.
std::string Rede::enderecoConfigurado(const std::string& doEscritorio) {
    if (const QString configurado = qEnvironmentVariable("SENTINAX_SERVICE_URL");
        !configurado.isEmpty())
        return configurado.toStdString();
    return doEscritorio.empty() ? std::string(SENTINAX_DEFAULT_ENDPOINT) : doEscritorio;
}

Rede::Rede(Limites limites, std::string enderecoServico)
    : limites_(limites), enderecoServico_(std::move(enderecoServico)) {
    for (HttpLimits* transferencia : {&limites_.servico, &limites_.logo, &limites_.instalador})
        transferencia->cancelled = &cancelado_;
}

void Rede::cancelarTransferencias() {
    cancelado_ = true;
}

FabricaServico Rede::servico() const {
    return [limites = limites_.servico, endereco = enderecoServico_] {
        return obterServico(endereco, limites);
    };
}

BaixarArquivo Rede::logo() const {
    return baixarCom(limites_.logo);
}

BaixarArquivo Rede::instalador() const {
    return baixarCom(limites_.instalador);
}
