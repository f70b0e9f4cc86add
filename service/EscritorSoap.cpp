/*
 * Builds the message in a memory buffer through libxml2's streaming text writer. The constructor
 * writes the prologue and leaves Envelope and Body open, callers then add elements in document
 * order, and terminar closes the rest and copies the bytes out. A negative result from the writer
 * becomes an exception.
 */
#include "service/EscritorSoap.h"

#include "service/ContratoServico.h"

#include <libxml/xmlwriter.h>
#include <stdexcept>

namespace {

// libxml2 expects null-terminated strings, which a string_view does not guarantee.
std::string terminado(std::string_view texto) {
    return std::string(texto);
}

// The pointer lives only as long as texto; the temporaries passed here last until the end of the
// full libxml2 call. A null byte inside the text would cut it short there.
const xmlChar* paraXml(const std::string& texto) {
    return reinterpret_cast<const xmlChar*>(texto.c_str());
}

} // namespace

EscritorSoap::EscritorSoap()
    : buffer_(xmlBufferCreate(), xmlBufferFree), escritor_(nullptr, xmlFreeTextWriter) {
    if (!buffer_)
        throw std::bad_alloc();
    escritor_.reset(xmlNewTextWriterMemory(buffer_.get(), 0));
    if (!escritor_)
        throw std::bad_alloc();
    verificar(xmlTextWriterStartDocument(escritor_.get(), "1.0", nullptr, nullptr));
    abrirElemento("SOAP-ENV:Envelope");
    atributo("xmlns:SOAP-ENV", kNamespaceEnvelope);
    atributo("xmlns:xsd", kNamespaceXsd);
    atributo("xmlns:xsi", kNamespaceXsi);
    atributo("xmlns:SOAP-ENC", kNamespaceCodificacao);
    abrirElemento("SOAP-ENV:Body");
    atributo("SOAP-ENV:encodingStyle", kNamespaceCodificacao);
}

// Members are destroyed in reverse order of declaration, so the writer goes before the buffer it
// writes into.
EscritorSoap::~EscritorSoap() = default;

void EscritorSoap::verificar(int resultado) {
    if (resultado < 0)
        throw std::runtime_error("could not write the SOAP message");
}

void EscritorSoap::abrirElemento(std::string_view nomeQualificado) {
    verificar(xmlTextWriterStartElement(escritor_.get(), paraXml(terminado(nomeQualificado))));
}

void EscritorSoap::atributo(std::string_view nomeQualificado, std::string_view valor) {
    verificar(xmlTextWriterWriteAttribute(escritor_.get(), paraXml(terminado(nomeQualificado)),
                                          paraXml(terminado(valor))));
}

void EscritorSoap::escreverTexto(std::string_view texto) {
    verificar(xmlTextWriterWriteString(escritor_.get(), paraXml(terminado(texto))));
}

void EscritorSoap::fecharElemento() {
    verificar(xmlTextWriterFullEndElement(escritor_.get()));
}

void EscritorSoap::elementoTexto(std::string_view nome, std::string_view texto) {
    abrirElemento(nome);
    // Attributes must come before the text, which closes the start tag.
    atributo("xsi:type", "xsd:string");
    escreverTexto(texto);
    fecharElemento();
}

std::string EscritorSoap::terminar() {
    verificar(xmlTextWriterEndDocument(escritor_.get()));
    // Pushes out what the writer still holds before the buffer is read.
    verificar(xmlTextWriterFlush(escritor_.get()));
    return std::string(reinterpret_cast<const char*>(xmlBufferContent(buffer_.get())),
                       static_cast<size_t>(xmlBufferLength(buffer_.get())));
}
