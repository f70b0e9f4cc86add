#pragma once

#include <memory>
#include <string>
#include <string_view>

struct _xmlBuffer;
struct _xmlTextWriter;

// Writes one SOAP 1.1 message: the XML declaration without encoding (the bytes are UTF-8), the
// envelope declaring SOAP-ENV, xsd, xsi and SOAP-ENC, and a SOAP-encoded Body, into which the
// caller writes elements. Texts are escaped.
class EscritorSoap {
public:
    EscritorSoap();
    ~EscritorSoap();
    EscritorSoap(const EscritorSoap&) = delete;
    EscritorSoap& operator=(const EscritorSoap&) = delete;

    void abrirElemento(std::string_view nomeQualificado);
    void atributo(std::string_view nomeQualificado, std::string_view valor);
    void escreverTexto(std::string_view texto);
    // Always written as a start and an end tag, also when empty.
    void fecharElemento();

    // An element holding a text typed xsd:string.
    void elementoTexto(std::string_view nome, std::string_view texto);

    // Closes what is open and returns the document.
    std::string terminar();

private:
    void verificar(int resultado);

    std::unique_ptr<_xmlBuffer, void (*)(_xmlBuffer*)> buffer_;
    std::unique_ptr<_xmlTextWriter, void (*)(_xmlTextWriter*)> escritor_;
};
