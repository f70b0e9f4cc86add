#pragma once

#include "service/Registros.h"
#include "tools/demo/CenarioDemo.h"

#include <string>
#include <string_view>

// The publisher's answers in the rpc/encoded form a PHP SOAP server gives, e.g.
//   <ns1:ValidaLoginResponse xmlns:ns1="urn:quarixAlerta.validaLogin">
//     <return xsi:type="tns:RetornoValidaLogin" ...><Codigo xsi:type="xsd:string">01</Codigo>...
// Tests that run a server of their own can answer with these.
std::string envelopeResposta(const RetornoValidaLogin& registro);
std::string envelopeResposta(const RetornoGetQuantidadePublicacao& registro);
std::string envelopeResposta(const RetornoGetVersao& registro);
// A SOAP Fault; the publisher sends it with HTTP status 500.
std::string envelopeFalha(std::string_view codigo, std::string_view descricao);

struct RespostaDemo {
    int status = 200;
    std::string corpo;
    std::string resumo; // one line for the demo's log; never holds a password
};

// Answers one SOAP request as the scenario says. The operation is taken from the SOAPAction
// header, or else from the name of the Body's element. base is "http://127.0.0.1:PORT".
RespostaDemo responderSoap(const CenarioDemo& cenario, const std::string& base,
                           std::string_view acaoSoap, std::string_view corpo);
