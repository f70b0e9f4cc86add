/*
 * Turns a site link's hexadecimal digits back into a state and login and builds the HTML page that
 * greets them. The digits become bytes, the bytes are split at two dots into three scrambled
 * parts, and the parts to be shown are unscrambled and converted to UTF-8. Failure travels as an
 * empty optional up to the page builder, which then writes an invalid-link page instead of
 * throwing. No state is kept between calls.
 */
#include "tools/demo/PaginaLoginDemo.h"

#include "check/AlfabetoEmbaralhamento.h"
#include "settings/Windows1252.h"

namespace {

// An odd count or a single foreign character rejects the whole text, so a caller never gets part
// of the bytes. Both cases of A to F are taken: "4a" gives 4 * 16 + 10 = 74. Empty input gives an
// empty string, not a failure.
std::optional<std::string> bytesDeHexadecimal(std::string_view digitos) {
    if (digitos.size() % 2 != 0)
        return std::nullopt;
    const auto valor = [](char c) -> int {
        if (c >= '0' && c <= '9')
            return c - '0';
        if (c >= 'A' && c <= 'F')
            return c - 'A' + 10;
        if (c >= 'a' && c <= 'f')
            return c - 'a' + 10;
        return -1;
    };
    std::string bytes;
    for (size_t i = 0; i < digitos.size(); i += 2) {
        const int alto = valor(digitos[i]), baixo = valor(digitos[i + 1]);
        if (alto < 0 || baixo < 0)
            return std::nullopt;
        bytes.push_back(static_cast<char>(alto * 16 + baixo));
    }
    return bytes;
}

// A scrambled text: each byte followed by the alphabet's character at its position, the whole
// cut at 255 bytes.
bool embaralhado(std::string_view parte) {
    // Pairs make the length even. The one odd length allowed is 255, where the cut falls after 127
    // pairs and leaves the 128th character without its partner. An empty part passes.
    if (parte.size() % 2 != 0 && parte.size() != 255)
        return false;
    for (size_t i = 1; i < parte.size(); i += 2)
        if (parte[i] != alfabetoEmbaralhamento[(i / 2) % alfabetoEmbaralhamento.size()])
            return false;
    return true;
}

// Keeps the bytes at even positions, so a part cut at 255 bytes gives 128 characters. Expects a
// part that embaralhado() accepted, since the alphabet characters are dropped unseen.
std::string desembaralhar(std::string_view parte) {
    std::string texto;
    for (size_t i = 0; i < parte.size(); i += 2)
        texto.push_back(parte[i]);
    return windows1252ToUtf8(texto);
}

// Works byte by byte in one pass, so the "&" of an entity just written is not escaped again. UTF-8
// sequences pass through unchanged.
std::string escaparHtml(std::string_view texto) {
    std::string escapado;
    for (char c : texto) {
        switch (c) {
        case '&':
            escapado += "&amp;";
            break;
        case '<':
            escapado += "&lt;";
            break;
        case '>':
            escapado += "&gt;";
            break;
        case '"':
            escapado += "&quot;";
            break;
        default:
            escapado.push_back(c);
        }
    }
    return escapado;
}

} // namespace

// Tries each dot as the first separator and each later dot as the second; the first split whose
// three parts all pass wins. A two-letter state fills bytes 0 to 3, so its separator is at 4. The
// password is checked for form but not unscrambled.
std::optional<CredenciaisDoLink> lerCredenciaisDoLink(std::string_view hexadecimal) {
    const auto bytes = bytesDeHexadecimal(hexadecimal);
    if (!bytes)
        return std::nullopt;
    // The views taken from here on point into bytes, which must outlive them; the result holds
    // copies.
    const std::string_view texto = *bytes;
    for (size_t primeiro = texto.find('.'); primeiro != std::string_view::npos;
         primeiro = texto.find('.', primeiro + 1)) {
        const std::string_view uf = texto.substr(0, primeiro);
        if (!embaralhado(uf))
            continue;
        for (size_t segundo = texto.find('.', primeiro + 1); segundo != std::string_view::npos;
             segundo = texto.find('.', segundo + 1)) {
            const std::string_view senha = texto.substr(primeiro + 1, segundo - primeiro - 1);
            const std::string_view login = texto.substr(segundo + 1);
            if (embaralhado(senha) && embaralhado(login))
                return CredenciaisDoLink{desembaralhar(uf), desembaralhar(login)};
        }
    }
    return std::nullopt;
}

// The token is shown on both variants of the page, escaped like the credentials because it comes
// from the request.
std::string paginaDeEntrada(std::string_view token, std::string_view hexadecimal) {
    const auto credenciais = lerCredenciaisDoLink(hexadecimal);
    std::string conteudo;
    if (credenciais)
        conteudo = "<h1>Publicações de " + escaparHtml(credenciais->login) + " (" +
                   escaparHtml(credenciais->uf) +
                   ")</h1>\n<p>Você entrou pelo Sentinax. Esta é a página de demonstração do "
                   "editor: aqui estariam as suas publicações.</p>\n";
    else
        conteudo = "<h1>Link inválido</h1>\n<p>O endereço não traz credenciais que o site "
                   "reconheça.</p>\n";
    return "<!DOCTYPE html>\n<html lang=\"pt-BR\">\n<head><meta charset=\"utf-8\">"
           "<title>Publicações — demonstração</title>\n<style>body{font-family:sans-serif;"
           "margin:3em;color:#273D3B}small{color:#777}</style></head>\n<body>\n" +
           conteudo + "<p><small>Token: " + escaparHtml(token) + "</small></p>\n</body>\n</html>\n";
}
