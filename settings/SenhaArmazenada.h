#pragma once

#include <optional>
#include <string>

// The [Acesso] Senha value: written protected, read back in plain text. A value that cannot be
// unprotected (written in plain text by an older version, or damaged) is taken as the password;
// one sealed with the keyring's key that cannot be opened now gives nothing: it must not be sent,
// and the user types the password again. pastaDaChave holds the key file of the user's own, the
// key where no keyring answers (see fileKeyFolder).
std::string senhaParaArquivo(const std::string& senha, const std::string& pastaDaChave);
std::optional<std::string> senhaDoArquivo(const std::string& armazenada,
                                          const std::string& pastaDaChave);
// The value sealed again with the keyring's key when the file's key sealed it and the keyring
// answers now; nothing otherwise.
std::optional<std::string> senhaResselada(const std::string& armazenada,
                                          const std::string& pastaDaChave);
