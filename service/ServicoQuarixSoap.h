#pragma once

#include "platform/HttpLimits.h"
#include "platform/HttpTimings.h"
#include "service/RequisicaoSoap.h"
#include "service/ServicoQuarix.h"

// The proxy over SOAP 1.1 and HTTP POST to one endpoint.
class ServicoQuarixSoap : public quarixAlerta_getQuantidadePublicacaoPortType {
public:
    explicit ServicoQuarixSoap(std::string endereco, HttpLimits limites = kServiceCallLimits);

    std::optional<RetornoValidaLogin> ValidaLogin(const std::string& Usuario,
                                                  const std::string& Senha,
                                                  const std::string& Uf) override;
    std::optional<RetornoGetQuantidadePublicacao>
    getQuantidadePublicacao(const std::string& Plano, const std::string& Usuario,
                            const std::string& Senha, const std::string& Uf,
                            const std::string& TipoLogin,
                            const std::string& mostrarNenhuma) override;
    std::optional<RetornoGetVersao> getVersao(const std::string& Versao) override;

    const std::string& endereco() const { return endereco_; }
    // The steps of the last exchange that got an answer; zero before the first.
    const HttpTimings& tempos() const { return tempos_; }

private:
    // Sends the request and returns the response body; throws ErroServico.
    std::string trocar(Operacao operacao, const std::vector<ParametroSoap>& parametros);

    std::string endereco_;
    HttpLimits limites_;
    HttpTimings tempos_;
};
