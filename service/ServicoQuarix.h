#pragma once

#include "platform/HttpLimits.h"
#include "service/Registros.h"

#include <memory>
#include <optional>
#include <stdexcept>
#include <string>

// What went wrong in a call, so that support tools can say it precisely.
enum class FalhaServico { Conexao, TempoEsgotado, StatusHttp, RespostaGrande, naoEnvelope, Fault };

class ErroServico : public std::runtime_error {
public:
    ErroServico(FalhaServico tipo, const std::string& descricao)
        : std::runtime_error(descricao), tipo_(tipo) {}
    FalhaServico tipo() const { return tipo_; }

private:
    FalhaServico tipo_;
};

// The kind of failure in a few words, for the log.
const char* descreverFalha(FalhaServico tipo);

// Proxy of the publisher's SOAP service. Each operation is one synchronous exchange: it returns a
// record, returns no record (std::nullopt), or throws ErroServico.
class quarixAlerta_getQuantidadePublicacaoPortType {
public:
    virtual ~quarixAlerta_getQuantidadePublicacaoPortType() = default;

    virtual std::optional<RetornoValidaLogin>
    ValidaLogin(const std::string& Usuario, const std::string& Senha, const std::string& Uf) = 0;
    virtual std::optional<RetornoGetQuantidadePublicacao>
    getQuantidadePublicacao(const std::string& Plano, const std::string& Usuario,
                            const std::string& Senha, const std::string& Uf,
                            const std::string& TipoLogin, const std::string& mostrarNenhuma) = 0;
    virtual std::optional<RetornoGetVersao> getVersao(const std::string& Versao) = 0;
};

// A fresh proxy for one call, bound by these limits. An empty address means the build's endpoint.
std::unique_ptr<quarixAlerta_getQuantidadePublicacaoPortType>
obterServico(const std::string& endereco = {}, const HttpLimits& limites = kServiceCallLimits);
