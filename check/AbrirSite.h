#pragma once

#include <QString>

class ArquivoConfiguracoes;

// Opens the publisher's site for the account through the account's login address (a pattern
// filled with the credentials). False, with nothing opened, when the pattern and the credentials
// give no web link, or when the browser was not handed it.
bool abrirSiteComAcesso(const QString& modelo, const QString& login, const QString& uf,
                        const QString& senha);

// What became of opening the site for the stored account.
enum class SiteDaConta {
    Aberto,
    SenhaIlegivel, // the stored password cannot be read now: nothing opened
    NaoAberto,     // no web link from the address and the credentials, or no browser took it
};

// The same for the account as the settings store it.
SiteDaConta abrirSiteDaContaArmazenada(const ArquivoConfiguracoes& arquivo);
