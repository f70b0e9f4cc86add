#pragma once

#include <optional>
#include <string>

// Per-user data protection: secret-key encryption (libsodium secretbox) with a random key kept in
// a file only this user can read, created on first use. The result is printable text.
std::string protectData(const std::string& plain);

// Gives nothing when the text was not produced by protectData with this user's key (plain text,
// another user's key, a damaged blob).
std::optional<std::string> unprotectData(const std::string& protectedText);
