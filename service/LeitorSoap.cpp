#include "service/LeitorSoap.h"

#include "service/ContagemAtributos.h"
#include "service/ContratoServico.h"
#include "service/ServicoQuarix.h"

#include <climits>
#include <libxml/SAX2.h>
#include <libxml/encoding.h>
#include <libxml/parser.h>
#include <libxml/tree.h>
#include <memory>
#include <mutex>

namespace {

// What the parse callbacks noticed.
struct Analise {
    std::string_view xml;
    std::string recusa;
    bool erroFatal = false;
};

void recusar(xmlParserCtxtPtr analisador, std::string motivo) {
    static_cast<Analise*>(analisador->_private)->recusa = std::move(motivo);
    xmlStopParser(analisador);
}

// A document type declaration is where entity bombs and external entities live; SOAP forbids it.
void recusarDeclaracaoTipo(void* contexto, const xmlChar*, const xmlChar*, const xmlChar*) {
    recusar(static_cast<xmlParserCtxtPtr>(contexto),
            "declaração de tipo de documento (DOCTYPE) não é aceita");
}

// The document is refused after any fatal error; reading on would only cost time, and reading
// on with callbacks off would skip the check below.
void pararNoErroFatal(void* contexto, xmlErrorPtr erro) {
    if (!erro || erro->level != XML_ERR_FATAL)
        return;
    auto* analisador = static_cast<xmlParserCtxtPtr>(contexto);
    static_cast<Analise*>(analisador->_private)->erroFatal = true;
    xmlStopParser(analisador);
}

// The whole document in UTF-8, decoded as the parser decodes it after the XML declaration, up to
// the first bytes that cannot be decoded (where the parser stops too). A converter of our own:
// the parser's keeps its state between the pieces it reads.
std::optional<std::string> emUtf8(std::string_view xml, const char* codificacao) {
    using Buffer = std::unique_ptr<xmlBuffer, decltype(&xmlBufferFree)>;
    const Buffer entrada(xmlBufferCreate(), xmlBufferFree);
    const Buffer saida(xmlBufferCreate(), xmlBufferFree);
    const std::unique_ptr<xmlCharEncodingHandler, decltype(&xmlCharEncCloseFunc)> conversor(
        xmlFindCharEncodingHandler(codificacao), xmlCharEncCloseFunc);
    if (!entrada || !saida || !conversor ||
        xmlBufferAdd(entrada.get(), reinterpret_cast<const xmlChar*>(xml.data()),
                     static_cast<int>(xml.size())) != 0)
        return std::nullopt;
    // Each round converts as much as the output has room for; -2 is undecodable input.
    for (int resta = xmlBufferLength(entrada.get()); resta > 0;) {
        const int resultado = xmlCharEncInFunc(conversor.get(), saida.get(), entrada.get());
        const int agora = xmlBufferLength(entrada.get());
        if (resultado == -2 || agora == resta)
            break;
        resta = agora;
    }
    return std::string(reinterpret_cast<const char*>(xmlBufferContent(saida.get())),
                       static_cast<size_t>(xmlBufferLength(saida.get())));
}

// Runs before the first element, once the encoding is settled. The parser's time on one start
// tag grows with the square of its attributes, so a document whose tags hold more than any
// answer needs is refused before it is parsed.
void conferirAtributos(void* contexto) {
    xmlSAX2StartDocument(contexto);
    auto* analisador = static_cast<xmlParserCtxtPtr>(contexto);
    const std::string_view xml = static_cast<Analise*>(analisador->_private)->xml;
    const xmlCharEncodingHandler* codificacao =
        analisador->input && analisador->input->buf ? analisador->input->buf->encoder : nullptr;
    const std::optional<std::string> decodificado =
        codificacao ? emUtf8(xml, codificacao->name) : std::nullopt;
    if (codificacao && !decodificado)
        recusar(analisador, "codificação " + std::string(codificacao->name) + " ilegível");
    else if (maiorContagemAtributos(decodificado ? *decodificado : xml) > kMaximoAtributos)
        recusar(analisador,
                "um elemento com mais de " + std::to_string(kMaximoAtributos) + " atributos");
}

[[noreturn]] void naoEnvelope(const std::string& motivo) {
    throw ErroServico(FalhaServico::naoEnvelope, "a resposta não é um envelope SOAP: " + motivo);
}

std::string_view nomeLocal(const xmlNode* no) {
    return reinterpret_cast<const char*>(no->name);
}

bool noNamespace(const xmlNode* no, std::string_view uri) {
    return no->ns && no->ns->href && uri == reinterpret_cast<const char*>(no->ns->href);
}

std::vector<const xmlNode*> filhosElemento(const xmlNode* no) {
    std::vector<const xmlNode*> filhos;
    for (const xmlNode* filho = no->children; filho; filho = filho->next)
        if (filho->type == XML_ELEMENT_NODE)
            filhos.push_back(filho);
    return filhos;
}

std::string textoDe(const xmlNode* no) {
    std::unique_ptr<xmlChar, void (*)(void*)> conteudo(xmlNodeGetContent(no), xmlFree);
    return conteudo ? std::string(reinterpret_cast<const char*>(conteudo.get())) : std::string();
}

ElementoSoap converter(const xmlNode* no, int niveis) {
    ElementoSoap elemento{std::string(nomeLocal(no)), textoDe(no), {}};
    if (niveis > 1)
        for (const xmlNode* filho : filhosElemento(no))
            elemento.filhos.push_back(converter(filho, niveis - 1));
    return elemento;
}

using Documento = std::unique_ptr<xmlDoc, decltype(&xmlFreeDoc)>;

Documento Analisar(std::string_view xml) {
    static std::once_flag iniciado;
    std::call_once(iniciado, xmlInitParser);
    if (xml.size() > INT_MAX)
        naoEnvelope("documento grande demais");

    std::unique_ptr<xmlParserCtxt, decltype(&xmlFreeParserCtxt)> analisador(xmlNewParserCtxt(),
                                                                            xmlFreeParserCtxt);
    if (!analisador)
        throw std::bad_alloc();
    Analise analise{.xml = xml, .recusa = {}};
    analisador->_private = &analise;
    analisador->sax->internalSubset = recusarDeclaracaoTipo;
    analisador->sax->startDocument = conferirAtributos;
    analisador->sax->serror = pararNoErroFatal;
    // No entity substitution, no DTD loading, no network: the safe defaults, kept that way.
    const int opcoes = XML_PARSE_NONET | XML_PARSE_NOERROR | XML_PARSE_NOWARNING;
    Documento documento(xmlCtxtReadMemory(analisador.get(), xml.data(),
                                          static_cast<int>(xml.size()), nullptr, nullptr, opcoes),
                        xmlFreeDoc);
    if (!analise.recusa.empty())
        naoEnvelope(analise.recusa);
    if (!documento || !analisador->wellFormed || analise.erroFatal)
        naoEnvelope("XML malformado");
    return documento;
}

} // namespace

const ElementoSoap* ElementoSoap::filhoNomeado(std::string_view nomeLocal) const {
    for (const ElementoSoap& filho : filhos)
        if (filho.nome == nomeLocal)
            return &filho;
    return nullptr;
}

std::optional<ElementoSoap> lerCorpoSoap(std::string_view xml) {
    const Documento documento = Analisar(xml);
    const xmlNode* envelope = xmlDocGetRootElement(documento.get());
    if (!envelope || nomeLocal(envelope) != "Envelope" ||
        !noNamespace(envelope, kNamespaceEnvelope))
        naoEnvelope("o elemento raiz não é Envelope no namespace " +
                    std::string(kNamespaceEnvelope));
    const auto filhos = filhosElemento(envelope);
    if (filhos.empty())
        naoEnvelope("envelope vazio");

    const xmlNode* corpo = nullptr;
    for (const xmlNode* filho : filhos) {
        if (nomeLocal(filho) != "Body" || !noNamespace(filho, kNamespaceEnvelope))
            continue;
        if (corpo)
            naoEnvelope("mais de um Body");
        corpo = filho;
    }
    if (!corpo)
        return std::nullopt;
    const auto conteudo = filhosElemento(corpo);
    if (conteudo.empty())
        return std::nullopt;
    return converter(conteudo.front(), 3);
}
