/*
 * Builds the sample alert; abrirSite can stay empty because no link is offered.
 */
#include "check/PedidoAlerta.h"

PedidoAlerta exemploDeAlerta(const QString& cor, std::uint32_t efeito) {
    return {"Este é um exemplo de como você verá seus avisos.", cor, 4000, efeito, false, nullptr};
}
