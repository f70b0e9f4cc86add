#pragma once

#include <QString>

// Opens the publisher's site for the account through the stored login address. False, with
// nothing opened, when that address and the credentials give no web link, or when the browser
// was not handed it.
bool AbrirSite(const QString& login, const QString& uf, const QString& senha);

// The same for the account as the settings file stores it.
bool AbrirSiteDaConta();
