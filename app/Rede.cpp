#include "app/Rede.h"

#include "platform/HttpDownload.h"

#include <QtGlobal>

namespace {

BaixarArquivo baixarCom(const HttpLimits& limites) {
    return [limites](const std::string& endereco, const std::string& destino) {
        downloadToFile(endereco, destino, limites);
    };
}

} // namespace

Rede::Limites Rede::configurados() {
    Limites limites;
    bool numero = false;
    const int segundos = qEnvironmentVariableIntValue("SENTINAX_SERVICE_DEADLINE", &numero);
    if (numero && segundos > 0)
        limites.servico.deadline = std::chrono::seconds(segundos);
    return limites;
}

Rede::Rede(Limites limites) : limites_(limites) {}

FabricaServico Rede::servico() const {
    return [limites = limites_.servico] { return ObterServico({}, limites); };
}

BaixarArquivo Rede::logo() const {
    return baixarCom(limites_.logo);
}

BaixarArquivo Rede::instalador() const {
    return baixarCom(limites_.instalador);
}
