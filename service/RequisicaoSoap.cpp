/*
 * Builds a request body with one EscritorSoap, from the operation's element through its parameters
 * to the finished text.
 */
#include "service/RequisicaoSoap.h"

#include "service/EscritorSoap.h"

std::string montarRequisicao(Operacao operacao, const std::vector<ParametroSoap>& parametros) {
    EscritorSoap escritor;
    escritor.abrirElemento("NS1:" + std::string(nomeOperacao(operacao)));
    // The element's own name already uses the NS1 prefix, so its binding has to be written before
    // the first child.
    escritor.atributo("xmlns:NS1", kNamespaceServico);
    for (const auto& [nome, texto] : parametros)
        escritor.elementoTexto(nome, texto);
    return escritor.terminar();
}
