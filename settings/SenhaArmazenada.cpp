/*
 * Seals the stored password, opens it and seals it again, reducing the outcomes of
 * platform/DataProtection to a value or nothing.
 */
#include "settings/SenhaArmazenada.h"

#include "platform/DataProtection.h"

std::string senhaParaArquivo(const std::string& senha, const std::string& pastaDaChave) {
    return protectData(senha, pastaDaChave);
}

std::optional<std::string> senhaDoArquivo(const std::string& armazenada,
                                          const std::string& pastaDaChave) {
    const UnprotectedData lida = unprotectData(armazenada, pastaDaChave);
    switch (lida.status) {
    case UnprotectedData::Status::Opened:
        return lida.plain;
    case UnprotectedData::Status::NotProtected:
        return armazenada;
    case UnprotectedData::Status::KeyUnavailable:
        break;
    }
    return std::nullopt;
}

std::optional<std::string> senhaResselada(const std::string& armazenada,
                                          const std::string& pastaDaChave) {
    // Tested before opening, so a value under another key, or under none, is left alone.
    if (protectionKeyOf(armazenada) != ProtectionKey::File)
        return std::nullopt;
    const UnprotectedData lida = unprotectData(armazenada, pastaDaChave);
    if (lida.status != UnprotectedData::Status::Opened)
        return std::nullopt;
    std::string nova = protectData(lida.plain, pastaDaChave);
    // protectData can seal with another key when no keyring answers; that result is dropped and
    // the caller gets nothing to store.
    if (protectionKeyOf(nova) != ProtectionKey::Keyring)
        return std::nullopt;
    return nova;
}
