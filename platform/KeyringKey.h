#pragma once

#include <optional>
#include <string>

// The protection key kept in the desktop's keyring. Once read it stays in memory for the process:
// it protects the stored password, it is not the password.

// Nothing when the keyring holds no key, is locked, or does not answer in time.
std::optional<std::string> keyringKey();
// The key, created in the keyring when it holds none; nothing when the keyring cannot keep one now.
std::optional<std::string> keyringKeyForSealing();
// Forgets the key read, as a new process starts.
void forgetKeyringKey();
