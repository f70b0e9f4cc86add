/*
 * Carries out the service's operations as SOAP calls over HTTP. Each operation lists its
 * parameters in the order they are sent, has trocar make the exchange and gives the body to
 * lerRespostaSoap for its own record type. Transport errors and refused statuses become
 * ErroServico inside trocar, while faults and unreadable bodies are raised afterwards by the
 * reader. The timings are the only state that a call changes.
 */
#include "service/ServicoQuarixSoap.h"

#include "platform/HttpError.h"
#include "platform/HttpTransport.h"
#include "service/IniciarLibxml.h"
#include "service/RespostaSoap.h"

namespace {

// Timeout, size and status keep a kind of their own; whatever else the transport reports counts as
// Conexao.
FalhaServico falhaDe(HttpFailure falha) {
    switch (falha) {
    case HttpFailure::Timeout:
        return FalhaServico::TempoEsgotado;
    case HttpFailure::TooLarge:
        return FalhaServico::RespostaGrande;
    case HttpFailure::Status:
        return FalhaServico::StatusHttp;
    default:
        return FalhaServico::Conexao;
    }
}

std::string descricaoDe(HttpFailure falha, const std::string& detalhe) {
    switch (falha) {
    case HttpFailure::Timeout:
        return "tempo esgotado: " + detalhe;
    case HttpFailure::TooLarge:
        return "resposta grande demais: " + detalhe;
    default:
        return "falha de conexão: " + detalhe;
    }
}

// Fault answers come with status 500; every other status from 300 on fails unread.
bool corpoInteressa(long status) {
    // 200 and 500 pass; 302, 404 and 503 do not.
    return status < 300 || status == 500;
}

} // namespace

ServicoQuarixSoap::ServicoQuarixSoap(std::string endereco, HttpLimits limites)
    : endereco_(std::move(endereco)), limites_(limites) {}

std::string ServicoQuarixSoap::trocar(Operacao operacao,
                                      const std::vector<ParametroSoap>& parametros) {
    // Runs first, before the request is built and the answer is parsed.
    iniciarLibxml();
    // SOAP 1.1 over HTTP names the intent of the call in the SOAPAction header, whose value stands
    // in double quotes.
    const HttpPostRequest requisicao{
        endereco_,
        {"SOAPAction: \"" + acaoSoapDe(operacao) + "\"", "Content-Type: text/xml"},
        montarRequisicao(operacao, parametros)};
    HttpResponse resposta;
    try {
        resposta = httpPost(requisicao, limites_, corpoInteressa);
    } catch (const HttpError& erro) {
        throw ErroServico(falhaDe(erro.failure()), descricaoDe(erro.failure(), erro.what()));
    }
    // Stored before the status is judged, so an answer refused for its status still leaves its
    // timings. When httpPost throws, the earlier ones stay.
    tempos_ = resposta.timings;
    if (!corpoInteressa(resposta.status))
        throw ErroServico(FalhaServico::StatusHttp,
                          "o servidor respondeu HTTP " + std::to_string(resposta.status));
    // A member of a local is not moved by a plain return, so the explicit move avoids copying the
    // body.
    return std::move(resposta.body);
}

// The quoted names are the element names sent to the service; they are independent of the C++
// argument names.
std::optional<RetornoValidaLogin> ServicoQuarixSoap::ValidaLogin(const std::string& Usuario,
                                                                 const std::string& Senha,
                                                                 const std::string& Uf) {
    return lerRespostaSoap<RetornoValidaLogin>(
        trocar(Operacao::ValidaLogin, {{"Usuario", Usuario}, {"Senha", Senha}, {"Uf", Uf}}));
}

std::optional<RetornoGetQuantidadePublicacao> ServicoQuarixSoap::getQuantidadePublicacao(
    const std::string& Plano, const std::string& Usuario, const std::string& Senha,
    const std::string& Uf, const std::string& TipoLogin, const std::string& mostrarNenhuma) {
    return lerRespostaSoap<RetornoGetQuantidadePublicacao>(
        trocar(Operacao::getQuantidadePublicacao, {{"Plano", Plano},
                                                   {"Usuario", Usuario},
                                                   {"Senha", Senha},
                                                   {"Uf", Uf},
                                                   {"TipoLogin", TipoLogin},
                                                   {"mostrarNenhuma", mostrarNenhuma}}));
}

std::optional<RetornoGetVersao> ServicoQuarixSoap::getVersao(const std::string& Versao) {
    return lerRespostaSoap<RetornoGetVersao>(trocar(Operacao::getVersao, {{"Versao", Versao}}));
}
