/*
 * Compile-time tables pair each element name with a pointer to the std::string member that holds
 * its text. Code templated on a record type can walk lista and reach every field through the
 * pointer without naming it. The specialization chosen by that type also supplies the XML type
 * name and the operation, so the record type alone selects all three.
 */
#pragma once

#include "service/ContratoServico.h"
#include "service/Registros.h"

#include <array>
#include <string>
#include <string_view>

// The fields of each result record by their element names, in declaration order, with the
// record's XML type and operation, so that the reader, the demo service and the diagnostic tool
// treat every record alike.

template <class Registro> struct Campo {
    std::string_view nome;
    // Applied to an instance as registro.*membro; only std::string fields fit.
    std::string Registro::*membro;
};

// Left undefined, so using a record without a specialization fails to compile.
template <class Registro> struct CamposRegistro;

template <> struct CamposRegistro<RetornoValidaLogin> {
    using R = RetornoValidaLogin;
    static constexpr std::string_view tipoXml = "RetornoValidaLogin";
    static constexpr Operacao operacao = Operacao::ValidaLogin;
    // The size is written by hand: an extra entry fails to compile, but six entries under a size
    // of 7 would leave a last one with an empty name and a null member pointer.
    static constexpr std::array<Campo<R>, 7> lista{{{"Codigo", &R::Codigo},
                                                    {"Titulo", &R::Titulo},
                                                    {"Mensagem", &R::Mensagem},
                                                    {"Plano", &R::Plano},
                                                    {"TipoAcesso", &R::TipoAcesso},
                                                    {"UrlLogin", &R::UrlLogin},
                                                    {"UrlImagem", &R::UrlImagem}}};
};

template <> struct CamposRegistro<RetornoGetQuantidadePublicacao> {
    using R = RetornoGetQuantidadePublicacao;
    static constexpr std::string_view tipoXml = "RetornoGetQuantidadePublicacao";
    static constexpr Operacao operacao = Operacao::getQuantidadePublicacao;
    static constexpr std::array<Campo<R>, 2> lista{
        {{"Codigo", &R::Codigo}, {"Mensagem", &R::Mensagem}}};
};

template <> struct CamposRegistro<RetornoGetVersao> {
    using R = RetornoGetVersao;
    static constexpr std::string_view tipoXml = "RetornoGetVersao";
    static constexpr Operacao operacao = Operacao::getVersao;
    static constexpr std::array<Campo<R>, 5> lista{{{"Codigo", &R::Codigo},
                                                    {"Titulo", &R::Titulo},
                                                    {"Mensagem", &R::Mensagem},
                                                    {"LinkDownload", &R::LinkDownload},
                                                    {"Versao", &R::Versao}}};
};
