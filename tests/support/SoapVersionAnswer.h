#pragma once

#include "service/CamposRegistros.h"
#include "service/ContratoServico.h"
#include "service/EscritorSoap.h"

#include <string>

// The publisher's SOAP answer to getVersao carrying this record.
inline std::string soapVersionAnswer(const RetornoGetVersao& answer) {
    EscritorSoap writer;
    writer.AbrirElemento("ns1:getVersaoResponse");
    writer.Atributo("xmlns:ns1", kNamespaceServico);
    writer.AbrirElemento("return");
    for (const auto& field : CamposRegistro<RetornoGetVersao>::lista)
        writer.ElementoTexto(field.nome, answer.*field.membro);
    return writer.Terminar();
}
