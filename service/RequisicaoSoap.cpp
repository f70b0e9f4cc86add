#include "service/RequisicaoSoap.h"

#include "service/EscritorSoap.h"

std::string MontarRequisicao(Operacao operacao, const std::vector<ParametroSoap>& parametros) {
    EscritorSoap escritor;
    escritor.AbrirElemento("NS1:" + std::string(NomeOperacao(operacao)));
    escritor.Atributo("xmlns:NS1", kNamespaceServico);
    for (const auto& [nome, texto] : parametros)
        escritor.ElementoTexto(nome, texto);
    return escritor.Terminar();
}
