#pragma once

#include <QMap>
#include <QString>
#include <optional>
#include <string>

class SecretSessionCipher;

// Reads a secret straight from the running Secret Service, with none of libsecret's cost: the
// first unlocked item that carries every one of attributes, fetched over a session that encrypts
// it. It never prompts and never starts a service: nothing when no Secret Service runs, when no
// unlocked item matches (none, or only locked ones), or on any error or malformed reply; whoever
// asked then asks the slower way, which can prompt. Blocks for its calls' round trips, and up to
// D-Bus's call time-out when the service does not answer: never call it on the GUI thread.
std::optional<std::string> readUnlockedSecret(const QMap<QString, QString>& attributes);

// The same over a session with cipher's key pair, which must not have been used yet.
std::optional<std::string> readUnlockedSecret(const QMap<QString, QString>& attributes,
                                              SecretSessionCipher& cipher);
