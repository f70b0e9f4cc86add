/*
 * Answers SOAP requests from a fixed scenario, without network or state of its own. The request
 * body is parsed into an element, the operation is chosen from the action header or the element's
 * name, and a handler per operation builds a record. The record is then written as an envelope
 * through a field list shared with the service code. Refused logins and unknown accounts are
 * ordinary records with status 200, while unreadable or unknown requests become faults with status
 * 500. Each answer also carries a summary line for the log.
 */
#include "tools/demo/RespostasDemo.h"

#include "service/CamposRegistros.h"
#include "service/EscritorSoap.h"
#include "service/LeitorSoap.h"
#include "service/ServicoQuarix.h"

#include <optional>
#include <strings.h>

namespace {

// One template serves the three record types: CamposRegistro supplies the operation, the XML type
// name and a list pairing each element name with a pointer to member. A field added to that list
// appears here without further change.
template <class Registro> std::string envelopeCom(const Registro& registro) {
    using Campos = CamposRegistro<Registro>;
    // Attributes must directly follow the opening of their element, before its children. The two
    // elements opened here are still open when terminar() is called.
    EscritorSoap escritor;
    const std::string operacao = std::string(nomeOperacao(Campos::operacao)) + "Response";
    escritor.abrirElemento("ns1:" + operacao);
    escritor.atributo("xmlns:ns1", kNamespaceServico);
    escritor.abrirElemento("return");
    escritor.atributo("xmlns:tns", kNamespaceRegistros);
    escritor.atributo("xsi:type", "tns:" + std::string(Campos::tipoXml));
    for (const auto& campo : Campos::lista)
        escritor.elementoTexto(campo.nome, registro.*campo.membro);
    return escritor.terminar();
}

// Replaces each "{base}" in a scenario's address with the running server's, whose port may be
// known only after binding. The search resumes after the inserted text, so a base holding the
// marker cannot loop: in "{base}/logo.jpg" a base of 21 characters makes it resume at 21, on the
// slash.
std::string comBase(std::string texto, const std::string& base) {
    static constexpr std::string_view kMarca = "{base}";
    for (size_t posicao = texto.find(kMarca); posicao != std::string::npos;
         posicao = texto.find(kMarca, posicao + base.size()))
        texto.replace(posicao, kMarca.size(), base);
    return texto;
}

// A missing parameter and an empty one look the same to the callers.
std::string parametroDe(const ElementoSoap& operacao, std::string_view nome) {
    const ElementoSoap* filho = operacao.filhoNomeado(nome);
    return filho ? filho->texto : std::string();
}

// The login is compared without regard to case, the password and state exactly. The result points
// into cenario.contas, so it is valid only while the scenario lives unchanged; null means no
// account fits.
const ContaDemo* contaDe(const CenarioDemo& cenario, const ElementoSoap& operacao) {
    const std::string login = parametroDe(operacao, "Usuario");
    for (const ContaDemo& conta : cenario.contas)
        if (strcasecmp(conta.login.c_str(), login.c_str()) == 0 &&
            conta.senha == parametroDe(operacao, "Senha") &&
            conta.uf == parametroDe(operacao, "Uf"))
            return &conta;
    return nullptr;
}

// The header is tried first and must match exactly. An absent or unknown action falls through to
// the element's name, compared without regard to case.
std::optional<Operacao> operacaoPedida(std::string_view acaoSoap, const ElementoSoap& elemento) {
    // SOAPAction values usually come in quotes. The length test keeps a lone quote from counting
    // as both ends of a pair.
    if (acaoSoap.size() >= 2 && acaoSoap.front() == '"' && acaoSoap.back() == '"')
        acaoSoap = acaoSoap.substr(1, acaoSoap.size() - 2);
    for (Operacao operacao : kOperacoes)
        if (!acaoSoap.empty() && acaoSoap == acaoSoapDe(operacao))
            return operacao;
    for (Operacao operacao : kOperacoes)
        if (strcasecmp(elemento.nome.c_str(), std::string(nomeOperacao(operacao)).c_str()) == 0)
            return operacao;
    return std::nullopt;
}

// The description goes both to the client and into the log line, so it must not contain a
// password.
RespostaDemo respostaDeFalha(std::string_view codigo, const std::string& descricao) {
    return {500, envelopeFalha(codigo, descricao), "falha: " + descricao};
}

// A refusal is a normal answer with code "02" and four empty fields, not a fault. The log text is
// built from user and state alone, which keeps the password out of it.
RespostaDemo ValidarLogin(const CenarioDemo& cenario, const std::string& base,
                          const ElementoSoap& operacao) {
    const std::string quem =
        "ValidaLogin " + parametroDe(operacao, "Usuario") + "/" + parametroDe(operacao, "Uf");
    const ContaDemo* conta = contaDe(cenario, operacao);
    if (!conta)
        return {200,
                envelopeResposta(RetornoValidaLogin{
                    "02", "Acesso negado",
                    "OAB, usuário, senha ou UF incorretos. Confira os dados e tente novamente.", "",
                    "", "", ""}),
                quem + " -> 02 recusado"};
    return {200,
            envelopeResposta(RetornoValidaLogin{
                "01", "Acesso liberado",
                "Bem-vindo ao Sentinax! Você será avisado sempre que houver novas publicações.",
                conta->plano, conta->tipoAcesso, comBase(conta->urlLogin, base),
                comBase(conta->urlImagem, base)}),
            quem + " -> 01 aceito"};
}

// The account only decides between code "03" and the scenario's record; the known accounts all get
// the same publications.
RespostaDemo contarPublicacoes(const CenarioDemo& cenario, const ElementoSoap& operacao) {
    const std::string quem = "getQuantidadePublicacao " + parametroDe(operacao, "Usuario") + "/" +
                             parametroDe(operacao, "Uf");
    if (!contaDe(cenario, operacao))
        return {200,
                envelopeResposta(RetornoGetQuantidadePublicacao{
                    "03", "Não foi possível identificar sua conta.| Refaça o acesso."}),
                quem + " -> 03 conta desconhecida"};
    return {200, envelopeResposta(cenario.publicacoes), quem + " -> " + cenario.publicacoes.Codigo};
}

// Versions are compared as text, not by order: with "2.1" as the latest, "2.1.0", a newer number
// or a missing one all get the scenario's notice. Only an exact match keeps code "0" and the empty
// texts.
RespostaDemo InformarVersao(const CenarioDemo& cenario, const std::string& base,
                            const ElementoSoap& operacao) {
    const VersaoDemo& versao = cenario.versao;
    const std::string cliente = parametroDe(operacao, "Versao");
    RetornoGetVersao registro{"0", "", "", "", versao.ultima};
    if (cliente != versao.ultima)
        registro = {versao.codigo, versao.titulo, versao.mensagem,
                    comBase(versao.linkDownload, base), versao.ultima};
    return {200, envelopeResposta(registro), "getVersao " + cliente + " -> " + registro.Codigo};
}

} // namespace

std::string envelopeResposta(const RetornoValidaLogin& registro) {
    return envelopeCom(registro);
}
std::string envelopeResposta(const RetornoGetQuantidadePublicacao& registro) {
    return envelopeCom(registro);
}
std::string envelopeResposta(const RetornoGetVersao& registro) {
    return envelopeCom(registro);
}

// Each child is closed before the next opens, so that faultcode and faultstring are siblings. The
// Fault element itself is still open when terminar() is called.
std::string envelopeFalha(std::string_view codigo, std::string_view descricao) {
    EscritorSoap escritor;
    escritor.abrirElemento("SOAP-ENV:Fault");
    escritor.abrirElemento("faultcode");
    escritor.escreverTexto(codigo);
    escritor.fecharElemento();
    escritor.abrirElemento("faultstring");
    escritor.escreverTexto(descricao);
    escritor.fecharElemento();
    return escritor.terminar();
}

// Only ErroServico from the parser becomes a fault here; other exceptions reach the caller.
RespostaDemo responderSoap(const CenarioDemo& cenario, const std::string& base,
                           std::string_view acaoSoap, std::string_view corpo) {
    std::optional<ElementoSoap> elemento;
    try {
        elemento = lerCorpoSoap(corpo);
    } catch (const ErroServico& erro) {
        return respostaDeFalha("SOAP-ENV:Client", erro.what());
    }
    if (!elemento)
        return respostaDeFalha("SOAP-ENV:Client", "a requisição não traz nenhuma operação");

    // An empty optional equals none of the operations, so an unrecognised request falls through
    // the three tests to the final fault.
    const auto operacao = operacaoPedida(acaoSoap, *elemento);
    if (operacao == Operacao::ValidaLogin)
        return ValidarLogin(cenario, base, *elemento);
    if (operacao == Operacao::getQuantidadePublicacao)
        return contarPublicacoes(cenario, *elemento);
    if (operacao == Operacao::getVersao)
        return InformarVersao(cenario, base, *elemento);
    return respostaDeFalha("SOAP-ENV:Client", "operação desconhecida: " + elemento->nome);
}
