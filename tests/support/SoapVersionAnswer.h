/*
 * Writes the record as a getVersaoResponse element, taking element names and order from
 * CamposRegistro's list, so that a field added there reaches the answer without a change here.
 */
#pragma once

#include "service/CamposRegistros.h"
#include "service/ContratoServico.h"
#include "service/EscritorSoap.h"

#include <string>

// The publisher's SOAP answer to getVersao carrying this record.
inline std::string soapVersionAnswer(const RetornoGetVersao& answer) {
    EscritorSoap writer;
    writer.abrirElemento("ns1:getVersaoResponse");
    writer.atributo("xmlns:ns1", kNamespaceServico);
    writer.abrirElemento("return");
    for (const auto& field : CamposRegistro<RetornoGetVersao>::lista)
        writer.elementoTexto(field.nome, answer.*field.membro);
    return writer.terminar();
}
