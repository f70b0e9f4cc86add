/*
 * Checks that the digits built for a login link can be read back into login and state, and that
 * the page made from them shows both but not the password. Digits that cannot be read must give an
 * empty result, or a page with an error text.
 */
#include "tools/demo/PaginaLoginDemo.h"
#include "check/LinkSite.h"

#include <gtest/gtest.h>

namespace {

// The digits the client appends to the login address.
std::string Digitos(const std::string& login, const std::string& uf, const std::string& senha) {
    return codificarCredenciais("", login, uf, senha);
}

TEST(PaginaLoginDemo, ReadsStateAndLoginBackFromTheLink) {
    struct Caso {
        std::string login, uf, senha;
    };
    // Dots and non-ASCII letters, even 200 dots in a row, must not shift where the login or the
    // state ends.
    const Caso casos[] = {
        {"12345", "SP", "demo"},
        {"", "", ""},
        {"maria.souza", "RJ", "se.n.ha"},
        {"joão", "UN", "ç"},
        {"login.com.pontos.e.mais.de.trinta.caracteres", "MG", std::string(200, '.')},
    };
    for (const Caso& caso : casos) {
        const auto lido = lerCredenciaisDoLink(Digitos(caso.login, caso.uf, caso.senha));
        ASSERT_TRUE(lido) << caso.login;
        EXPECT_EQ(lido->login, caso.login);
        EXPECT_EQ(lido->uf, caso.uf);
    }
}

TEST(PaginaLoginDemo, RefusesDigitsThatAreNoCredentials) {
    for (const char* digitos : {"", "2E", "ZZ", "123", "414243", "41412E2E"})
        EXPECT_FALSE(lerCredenciaisDoLink(digitos)) << digitos;
}

TEST(PaginaLoginDemo, ThePageShowsLoginAndStateEscapedButNeverThePassword) {
    const std::string pagina = paginaDeEntrada("tok<en>", Digitos("<b>ana</b>", "SP", "segredo"));
    EXPECT_NE(pagina.find("&lt;b&gt;ana&lt;/b&gt; (SP)"), std::string::npos) << pagina;
    EXPECT_NE(pagina.find("tok&lt;en&gt;"), std::string::npos);
    EXPECT_EQ(pagina.find("segredo"), std::string::npos);
    // This searches the whole page, so a bold tag in the page's own markup would fail here too.
    EXPECT_EQ(pagina.find("<b>"), std::string::npos);

    EXPECT_NE(paginaDeEntrada("x", "FF").find("Link inválido"), std::string::npos);
}

} // namespace
