#include "service/LeitorSoap.h"

#include "service/ContratoServico.h"
#include "service/ServicoQuarix.h"

#include <climits>
#include <libxml/parser.h>
#include <libxml/tree.h>
#include <memory>
#include <mutex>

namespace {

// What the parse callbacks noticed.
struct Analise {
    bool declaraTipo = false;
};

// A document type declaration is where entity bombs and external entities live; SOAP forbids it.
void RecusarDeclaracaoTipo(void* contexto, const xmlChar*, const xmlChar*, const xmlChar*) {
    auto* analisador = static_cast<xmlParserCtxtPtr>(contexto);
    static_cast<Analise*>(analisador->_private)->declaraTipo = true;
    xmlStopParser(analisador);
}

[[noreturn]] void NaoEnvelope(const std::string& motivo) {
    throw ErroServico(FalhaServico::NaoEnvelope, "a resposta não é um envelope SOAP: " + motivo);
}

std::string_view NomeLocal(const xmlNode* no) {
    return reinterpret_cast<const char*>(no->name);
}

bool NoNamespace(const xmlNode* no, std::string_view uri) {
    return no->ns && no->ns->href && uri == reinterpret_cast<const char*>(no->ns->href);
}

std::vector<const xmlNode*> FilhosElemento(const xmlNode* no) {
    std::vector<const xmlNode*> filhos;
    for (const xmlNode* filho = no->children; filho; filho = filho->next)
        if (filho->type == XML_ELEMENT_NODE)
            filhos.push_back(filho);
    return filhos;
}

std::string Texto(const xmlNode* no) {
    std::unique_ptr<xmlChar, void (*)(void*)> conteudo(xmlNodeGetContent(no), xmlFree);
    return conteudo ? std::string(reinterpret_cast<const char*>(conteudo.get())) : std::string();
}

ElementoSoap Converter(const xmlNode* no, int niveis) {
    ElementoSoap elemento{std::string(NomeLocal(no)), Texto(no), {}};
    if (niveis > 1)
        for (const xmlNode* filho : FilhosElemento(no))
            elemento.filhos.push_back(Converter(filho, niveis - 1));
    return elemento;
}

using Documento = std::unique_ptr<xmlDoc, decltype(&xmlFreeDoc)>;

Documento Analisar(std::string_view xml) {
    static std::once_flag iniciado;
    std::call_once(iniciado, xmlInitParser);
    if (xml.size() > INT_MAX)
        NaoEnvelope("documento grande demais");

    std::unique_ptr<xmlParserCtxt, decltype(&xmlFreeParserCtxt)> analisador(xmlNewParserCtxt(),
                                                                            xmlFreeParserCtxt);
    if (!analisador)
        throw std::bad_alloc();
    Analise analise;
    analisador->_private = &analise;
    analisador->sax->internalSubset = RecusarDeclaracaoTipo;
    // No entity substitution, no DTD loading, no network: the safe defaults, kept that way.
    const int opcoes = XML_PARSE_NONET | XML_PARSE_NOERROR | XML_PARSE_NOWARNING;
    Documento documento(xmlCtxtReadMemory(analisador.get(), xml.data(),
                                          static_cast<int>(xml.size()), nullptr, nullptr, opcoes),
                        xmlFreeDoc);
    if (analise.declaraTipo)
        NaoEnvelope("declaração de tipo de documento (DOCTYPE) não é aceita");
    if (!documento || !analisador->wellFormed)
        NaoEnvelope("XML malformado");
    return documento;
}

} // namespace

const ElementoSoap* ElementoSoap::Filho(std::string_view nomeLocal) const {
    for (const ElementoSoap& filho : filhos)
        if (filho.nome == nomeLocal)
            return &filho;
    return nullptr;
}

std::optional<ElementoSoap> LerCorpoSoap(std::string_view xml) {
    const Documento documento = Analisar(xml);
    const xmlNode* envelope = xmlDocGetRootElement(documento.get());
    if (!envelope || NomeLocal(envelope) != "Envelope" ||
        !NoNamespace(envelope, kNamespaceEnvelope))
        NaoEnvelope("o elemento raiz não é Envelope no namespace " +
                    std::string(kNamespaceEnvelope));
    const auto filhos = FilhosElemento(envelope);
    if (filhos.empty())
        NaoEnvelope("envelope vazio");

    const xmlNode* corpo = nullptr;
    for (const xmlNode* filho : filhos) {
        if (NomeLocal(filho) != "Body" || !NoNamespace(filho, kNamespaceEnvelope))
            continue;
        if (corpo)
            NaoEnvelope("mais de um Body");
        corpo = filho;
    }
    if (!corpo)
        return std::nullopt;
    const auto conteudo = FilhosElemento(corpo);
    if (conteudo.empty())
        return std::nullopt;
    return Converter(conteudo.front(), 3);
}
