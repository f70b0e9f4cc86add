#pragma once

#include <optional>
#include <string>
#include <string_view>

// What the site link carries, read back from its hexadecimal part: the state and the login
// (UTF-8). The password is never read out.
struct CredenciaisDoLink {
    std::string uf;
    std::string login;
};

// Nothing when the digits are not "uf.senha.login", each scrambled with the program's alphabet.
// A '.' inside a credential is told from a separator by the alphabet characters around it.
std::optional<CredenciaisDoLink> lerCredenciaisDoLink(std::string_view hexadecimal);

// The demo site's page for a link with this token and these digits.
std::string paginaDeEntrada(std::string_view token, std::string_view hexadecimal);
