/*
 * Builds the site link in two halves: the address template with a random token put in, then the
 * account's credentials. Each credential is converted to Windows-1252, scrambled and joined with
 * dots, and the whole is written as hexadecimal. A bad template or an unconvertible credential
 * ends the build with an exception, so no partial link is returned.
 */
#include "check/LinkSite.h"

#include "check/AlfabetoEmbaralhamento.h"
#include "settings/Windows1252.h"

#include <algorithm>
#include <random>

namespace {

constexpr std::size_t tamanhoMaximoEmbaralhado = 255;

// One generator, seeded on first use, serves both the token's length and its characters; each draw
// advances that shared state.
std::mt19937& gerador() {
    static std::mt19937 instancia = [] {
        std::random_device origem;
        std::seed_seq semente{origem(), origem(), origem(), origem(), origem(), origem()};
        return std::mt19937(semente);
    }();
    return instancia;
}

std::string hexadecimal(const std::string& bytes) {
    static constexpr char digitos[] = "0123456789ABCDEF";
    std::string resultado;
    resultado.reserve(bytes.size() * 2);
    // The unsigned type matters: a signed byte above 0x7F would give a negative index. Byte 0xE7
    // becomes "E7".
    for (const unsigned char byte : bytes) {
        resultado += digitos[byte >> 4];
        resultado += digitos[byte & 0x0F];
    }
    return resultado;
}

} // namespace

std::string gerarToken() {
    std::uniform_int_distribution<std::size_t> tamanho(7, 14);
    // The alphabet's last character is never drawn.
    std::uniform_int_distribution<std::size_t> posicao(0, alfabetoEmbaralhamento.size() - 2);
    std::string token(tamanho(gerador()), '\0');
    for (char& caractere : token)
        caractere = alfabetoEmbaralhamento[posicao(gerador())];
    return token;
}

std::string preencherModelo(const std::string& modelo, const std::string& token) {
    std::string resultado;
    bool tokenUsado = false;
    for (std::size_t i = 0; i < modelo.size(); ++i) {
        if (modelo[i] != '%') {
            resultado += modelo[i];
            continue;
        }
        // A '%' at the very end reads as '\0' here, matches neither accepted pair and throws, as a
        // second "%s" does.
        const char seguinte = i + 1 < modelo.size() ? modelo[i + 1] : '\0';
        if (seguinte == '%') {
            resultado += '%';
        } else if (seguinte == 's' && !tokenUsado) {
            resultado += token;
            tokenUsado = true;
        } else {
            throw ModeloUrlInvalido("endereço de acesso com marcador inválido");
        }
        // Skips the pair's second character, so "%%s" gives a literal "%s" and does not use up the
        // token.
        ++i;
    }
    return resultado;
}

std::string embaralhar(const std::string& texto) {
    std::string resultado;
    for (std::size_t i = 0; i < texto.size() && resultado.size() < tamanhoMaximoEmbaralhado; ++i) {
        resultado += texto[i];
        resultado += alfabetoEmbaralhamento[i % alfabetoEmbaralhamento.size()];
    }
    // Each pass adds two bytes, so the loop can stop at 256, after 128 characters; the cut then
    // drops the last alphabet character.
    resultado.resize(std::min(resultado.size(), tamanhoMaximoEmbaralhado));
    return resultado;
}

std::string codificarCredenciais(const std::string& url, const std::string& login,
                                 const std::string& uf, const std::string& senha) {
    // Converting first makes the positions and the 255 limit count one byte per character. The
    // order here differs from the parameters' order, and all are strings, so a swapped argument
    // would still compile.
    const std::string juntos = embaralhar(utf8ToWindows1252(uf)) + "." +
                               embaralhar(utf8ToWindows1252(senha)) + "." +
                               embaralhar(utf8ToWindows1252(login));
    return url + hexadecimal(juntos);
}

std::string montarUrlLogin(const std::string& urlLogin, const std::string& login,
                           const std::string& uf, const std::string& senha) {
    return codificarCredenciais(preencherModelo(urlLogin, gerarToken()), login, uf, senha);
}
