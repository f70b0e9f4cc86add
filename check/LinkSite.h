#pragma once

#include <stdexcept>
#include <string>

// The link that opens the publisher's site with the account already identified. Texts are UTF-8;
// the credentials are scrambled and encoded as their Windows-1252 bytes.

// The login address template holds a placeholder other than one "%s" (and "%%" for a percent
// sign): the link cannot be built and nothing must be opened.
class ModeloUrlInvalido : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The template with its "%s" replaced by a new random token of 7 to 14 alphabet characters,
// followed by the encoded credentials. Throws ModeloUrlInvalido, and EncodingError when a
// credential has a character Windows-1252 cannot hold.
std::string montarUrlLogin(const std::string& urlLogin, const std::string& login,
                           const std::string& uf, const std::string& senha);

// The template with its one "%s" replaced by the token and every "%%" by "%"; a template without
// "%s" is kept as it is. Never a printf-style formatter: the template comes from outside.
std::string preencherModelo(const std::string& modelo, const std::string& token);

// A token of 7 to 14 characters drawn from the alphabet's first 63 positions.
std::string gerarToken();

// url followed by "uf.senha.login", each scrambled, as upper-case hexadecimal digits.
std::string codificarCredenciais(const std::string& url, const std::string& login,
                                 const std::string& uf, const std::string& senha);

// Each byte followed by the alphabet's character at the same position (from the first again
// after the 64th), cut at 255 bytes.
std::string embaralhar(const std::string& texto);
