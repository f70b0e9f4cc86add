/*
 * Cuts a file name out of a download address and refuses it unless it is plain. The cut removes
 * every "/", so the name test need not look for one.
 */
#include "update/ArquivoInstalador.h"

#include <algorithm>

namespace {

bool caractereDeControle(unsigned char byte) {
    return byte < 0x20 || byte == 0x7f;
}

// U+0080 to U+009F, the C1 controls, are 0xC2 0x80 to 0xC2 0x9F in UTF-8.
bool contemControleC1(const std::string& texto) {
    // The mask keeps a byte's top three bits, so 0x80 to 0x9F match, while 0xC2 0xA0, a no-break
    // space, gives 0xA0 and passes.
    for (size_t i = 0; i + 1 < texto.size(); ++i)
        if (static_cast<unsigned char>(texto[i]) == 0xc2 &&
            (static_cast<unsigned char>(texto[i + 1]) & 0xe0) == 0x80)
            return true;
    return false;
}

bool nomeSimples(const std::string& nome) {
    if (nome.empty() || nome == "." || nome == "..")
        return false;
    if (nome.find('\\') != std::string::npos)
        return false;
    const bool temControle = std::any_of(nome.begin(), nome.end(), [](char c) {
        return caractereDeControle(static_cast<unsigned char>(c));
    });
    return !temControle && !contemControleC1(nome);
}

} // namespace

std::optional<std::string> nomeArquivoInstalador(const std::string& linkDownload) {
    const auto barra = linkDownload.rfind('/');
    // "a/b/setup.deb" gives "setup.deb"; an address ending in "/" gives an empty name, which is
    // refused below.
    std::string nome = barra == std::string::npos ? linkDownload : linkDownload.substr(barra + 1);
    if (!nomeSimples(nome))
        return std::nullopt;
    return nome;
}
