#pragma once

#include <string>

class ArquivoConfiguracoes;
struct RetornoValidaLogin;

// What an accepted login stores: the credentials as typed and the service's account data.
struct AcessoAceito {
    const RetornoValidaLogin& retorno;
    std::string login;
    std::string senha;
    std::string uf;
};

// Writes the seven [Acesso] keys into an existing settings file, leaving every other key as it
// was; with no file yet, writes the whole initial file around them. The password is stored
// protected. One write: throws on failure, the file as it was.
void gravarAcesso(ArquivoConfiguracoes& arquivo, const AcessoAceito& acesso);
