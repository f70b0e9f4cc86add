#pragma once

#include <string>

// Result records of the publication service. Every field is text (UTF-8 in the program) and stays
// empty unless the response fills it.

struct RetornoValidaLogin {
    std::string Codigo;
    std::string Titulo;
    std::string Mensagem;
    std::string Plano;
    std::string TipoAcesso;
    std::string UrlLogin;
    std::string UrlImagem;
};

struct RetornoGetQuantidadePublicacao {
    std::string Codigo;
    std::string Mensagem;
};

struct RetornoGetVersao {
    std::string Codigo;
    std::string Titulo;
    std::string Mensagem;
    std::string LinkDownload;
    std::string Versao;
};
