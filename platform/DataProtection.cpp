/*
 * Seals text with libsodium and opens it again, choosing between two keys. protectData prefers the
 * keyring's key and falls back to the file's, then writes a prefix naming the key, followed by
 * base64 of nonce, authentication code and ciphertext. unprotectData reads the prefix first,
 * fetches that key alone and never tries the other one. A sealed value therefore depends on the
 * key that was in use when it was written, even if the preferred key has changed since.
 */
#include "platform/DataProtection.h"

#include "platform/FileKey.h"
#include "platform/KeyringKey.h"

#include <optional>
#include <sodium.h>
#include <stdexcept>
#include <string_view>

namespace {

// The version prefix tells which key sealed a blob, and lets the format change later without
// misreading older blobs.
constexpr std::string_view fileKeyPrefix = "v1:";
constexpr std::string_view keyringKeyPrefix = "v2:";
// unprotectData cuts off either prefix by the length of the first, so both must stay equally long.
static_assert(fileKeyPrefix.size() == keyringKeyPrefix.size());

void initialiseSodium() {
    // sodium_init returns 1 when it has already run, so calling this before each operation is
    // fine; only a negative result is a failure.
    if (sodium_init() < 0)
        throw std::runtime_error("libsodium could not be initialised");
}

bool startsWith(const std::string& text, std::string_view prefix) {
    // Searching backwards from position 0 can match only at the start, so the rest of the text is
    // not scanned.
    return text.rfind(prefix, 0) == 0;
}

std::string toBase64(const std::string& bytes) {
    // The length includes a terminating zero: 3 bytes need 4 characters and so give 5.
    std::string text(sodium_base64_encoded_len(bytes.size(), sodium_base64_VARIANT_ORIGINAL), '\0');
    sodium_bin2base64(text.data(), text.size(),
                      reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size(),
                      sodium_base64_VARIANT_ORIGINAL);
    text.resize(text.size() - 1); // the terminating zero
    return text;
}

std::optional<std::string> fromBase64(std::string_view text) {
    // Decoded data is never longer than its base64 text, so the text's size is room enough; the
    // real length is set afterwards.
    std::string bytes(text.size(), '\0');
    size_t length = 0;
    if (sodium_base642bin(reinterpret_cast<unsigned char*>(bytes.data()), bytes.size(), text.data(),
                          text.size(), nullptr, &length, nullptr,
                          sodium_base64_VARIANT_ORIGINAL) != 0)
        return std::nullopt;
    bytes.resize(length);
    return bytes;
}

std::string seal(std::string_view prefix, const std::string& key, const std::string& plain) {
    // For a 10-byte text the blob is 24 + 16 + 10 = 50 bytes, which become 68 base64 characters,
    // or 71 with the prefix.
    std::string blob(crypto_secretbox_NONCEBYTES + crypto_secretbox_MACBYTES + plain.size(), '\0');
    auto* nonce = reinterpret_cast<unsigned char*>(blob.data());
    // A nonce must not repeat under the same key, so each call draws a new one; sealing the same
    // text twice gives different results. It is no secret and travels in front of the ciphertext.
    randombytes_buf(nonce, crypto_secretbox_NONCEBYTES);
    crypto_secretbox_easy(nonce + crypto_secretbox_NONCEBYTES,
                          reinterpret_cast<const unsigned char*>(plain.data()), plain.size(), nonce,
                          reinterpret_cast<const unsigned char*>(key.data()));
    return std::string(prefix) + toBase64(blob);
}

std::optional<std::string> open(std::string_view sealed, const std::string& key) {
    const auto blob = fromBase64(sealed);
    // Checked before the subtractions below, which would wrap around on a shorter blob. A blob of
    // exactly this size holds an empty text.
    if (!blob || blob->size() < crypto_secretbox_NONCEBYTES + crypto_secretbox_MACBYTES)
        return std::nullopt;
    const auto* nonce = reinterpret_cast<const unsigned char*>(blob->data());
    const size_t cipherSize = blob->size() - crypto_secretbox_NONCEBYTES;
    std::string plain(cipherSize - crypto_secretbox_MACBYTES, '\0');
    // Verifies the authentication code first, so a wrong key or an altered blob gives nothing
    // rather than garbage.
    if (crypto_secretbox_open_easy(reinterpret_cast<unsigned char*>(plain.data()),
                                   nonce + crypto_secretbox_NONCEBYTES, cipherSize, nonce,
                                   reinterpret_cast<const unsigned char*>(key.data())) != 0)
        return std::nullopt;
    return plain;
}

} // namespace

std::string protectData(const std::string& plain, const std::string& keyFolder) {
    initialiseSodium();
    if (const auto key = keyringKey())
        return seal(keyringKeyPrefix, *key, plain);
    return seal(fileKeyPrefix, fileKey(keyFolder), plain);
}

UnprotectedData unprotectData(const std::string& protectedText, const std::string& keyFolder) {
    using Status = UnprotectedData::Status;
    const ProtectionKey kind = protectionKeyOf(protectedText);
    // Text without a known prefix is answered here, before any key is asked for.
    if (kind == ProtectionKey::None)
        return {};
    initialiseSodium();
    const auto key = kind == ProtectionKey::File ? existingFileKey(keyFolder) : keyringKey();
    // Without its key a sealed value is no password either: it is never sent as one.
    if (!key)
        return {Status::KeyUnavailable, {}};
    if (const auto plain = open(std::string_view(protectedText).substr(fileKeyPrefix.size()), *key))
        return {Status::Opened, *plain};
    // What the keyring's key sealed is never mistaken for a password typed in the clear.
    return {kind == ProtectionKey::Keyring ? Status::KeyUnavailable : Status::NotProtected, {}};
}

ProtectionKey protectionKeyOf(const std::string& protectedText) {
    if (startsWith(protectedText, fileKeyPrefix))
        return ProtectionKey::File;
    if (startsWith(protectedText, keyringKeyPrefix))
        return ProtectionKey::Keyring;
    return ProtectionKey::None;
}
