#include "service/EscritorSoap.h"

#include "service/ContratoServico.h"

#include <libxml/xmlwriter.h>
#include <stdexcept>

namespace {

std::string terminado(std::string_view texto) {
    return std::string(texto);
}

const xmlChar* Xml(const std::string& texto) {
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
    Verificar(xmlTextWriterStartDocument(escritor_.get(), "1.0", nullptr, nullptr));
    abrirElemento("SOAP-ENV:Envelope");
    Atributo("xmlns:SOAP-ENV", kNamespaceEnvelope);
    Atributo("xmlns:xsd", kNamespaceXsd);
    Atributo("xmlns:xsi", kNamespaceXsi);
    Atributo("xmlns:SOAP-ENC", kNamespaceCodificacao);
    abrirElemento("SOAP-ENV:Body");
    Atributo("SOAP-ENV:encodingStyle", kNamespaceCodificacao);
}

EscritorSoap::~EscritorSoap() = default;

void EscritorSoap::Verificar(int resultado) {
    if (resultado < 0)
        throw std::runtime_error("could not write the SOAP message");
}

void EscritorSoap::abrirElemento(std::string_view nomeQualificado) {
    Verificar(xmlTextWriterStartElement(escritor_.get(), Xml(terminado(nomeQualificado))));
}

void EscritorSoap::Atributo(std::string_view nomeQualificado, std::string_view valor) {
    Verificar(xmlTextWriterWriteAttribute(escritor_.get(), Xml(terminado(nomeQualificado)),
                                          Xml(terminado(valor))));
}

void EscritorSoap::Texto(std::string_view texto) {
    Verificar(xmlTextWriterWriteString(escritor_.get(), Xml(terminado(texto))));
}

void EscritorSoap::fecharElemento() {
    Verificar(xmlTextWriterFullEndElement(escritor_.get()));
}

void EscritorSoap::elementoTexto(std::string_view nome, std::string_view texto) {
    abrirElemento(nome);
    Atributo("xsi:type", "xsd:string");
    Texto(texto);
    fecharElemento();
}

std::string EscritorSoap::terminar() {
    Verificar(xmlTextWriterEndDocument(escritor_.get()));
    Verificar(xmlTextWriterFlush(escritor_.get()));
    return std::string(reinterpret_cast<const char*>(xmlBufferContent(buffer_.get())),
                       static_cast<size_t>(xmlBufferLength(buffer_.get())));
}
