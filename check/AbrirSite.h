#pragma once

#include <QString>

// Opens the publisher's site for the account through the stored login address. False, with
// nothing opened, when that address and the credentials give no web link, or when the browser
// was not handed it.
bool AbrirSite(const QString& login, const QString& uf, const QString& senha);

// What became of opening the site for the stored account.
enum class SiteDaConta {
    Aberto,
    SenhaIlegivel, // the stored password cannot be read now: nothing opened
    NaoAberto,     // no web link from the address and the credentials, or no browser took it
};

// The same for the account as the settings file stores it.
SiteDaConta AbrirSiteDaConta();
