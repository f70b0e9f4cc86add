#pragma once

#include <string>

// Per-user data protection: secret-key encryption (libsodium secretbox) as printable text, with a
// random key kept in the desktop's keyring when one answers, else in a file only this user can
// read, in keyFolder (see fileKeyFolder). The text's prefix tells which key sealed it.

enum class ProtectionKey { None, File, Keyring };

// Sealed with the keyring's key when the keyring keeps one (see keyringKey), else with the file's.
std::string protectData(const std::string& plain, const std::string& keyFolder);

struct UnprotectedData {
    // NotProtected: plain text, a value the file's key does not open (another user's, damaged).
    // KeyUnavailable: the key that sealed it cannot be had now (the keyring locked, gone or
    // refusing; no key file of the user's own), or the keyring's key does not open it.
    enum class Status { Opened, NotProtected, KeyUnavailable };
    Status status = Status::NotProtected;
    std::string plain;
};
UnprotectedData unprotectData(const std::string& protectedText, const std::string& keyFolder);

// By the prefix alone.
ProtectionKey protectionKeyOf(const std::string& protectedText);
