#pragma once

#include <string>

// The [Acesso] Senha value: written protected, read back in plain text. A value that cannot be
// unprotected (written in plain text by an older version, or damaged) is taken as the password.
std::string senhaParaArquivo(const std::string& senha);
std::string senhaDoArquivo(const std::string& armazenada);
