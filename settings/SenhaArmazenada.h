#pragma once

#include <string>

// The [Acesso] Senha value: written protected, read back in plain text. A value that cannot be
// unprotected (written in plain text by an older version, or damaged) is taken as the password.
std::string senhaParaArquivo(const std::string& senha);
std::string senhaDoArquivo(const std::string& armazenada);

// Which key sealed a stored value, told by its version prefix: the per-user key file, the
// desktop's keyring, or none (plain text written by an older version).
enum class ChaveSenha { Arquivo, Chaveiro, Nenhuma };
ChaveSenha chaveDaSenha(const std::string& armazenada);
