#include "platform/DataProtection.h"

#include "platform/AtomicFile.h"
#include "platform/StaleTemporaries.h"
#include "platform/UserFolders.h"

#include <fcntl.h>
#include <filesystem>
#include <sodium.h>
#include <stdexcept>
#include <unistd.h>

namespace {

// The version prefix lets the format change later without misreading older blobs.
constexpr std::string_view blobPrefix = "v1:";

constexpr std::string_view candidatePrefix = ".chave-";

std::string keyFolder() {
    return userDataFolder() + "/Sentinax";
}

std::string keyPath() {
    return keyFolder() + "/chave";
}

void initialiseSodium() {
    if (sodium_init() < 0)
        throw std::runtime_error("libsodium could not be initialised");
}

bool readKey(std::string& key) {
    return readRegularFile(keyPath(), crypto_secretbox_KEYBYTES, key) == FileRead::Done &&
           key.size() == crypto_secretbox_KEYBYTES;
}

// Two processes starting together must agree on one key: each writes a candidate beside the key
// and links it into place; link() refuses to replace, so the first one wins and the other reads it.
std::string createKey() {
    const std::string path = keyPath();
    const std::string folder = keyFolder();
    std::filesystem::create_directories(folder);
    std::filesystem::permissions(folder, std::filesystem::perms::owner_all);

    std::string candidate(crypto_secretbox_KEYBYTES, '\0');
    randombytes_buf(candidate.data(), candidate.size());
    std::string temporary = folder + "/" + std::string(candidatePrefix) + "XXXXXX";
    const int fd = ::mkstemp(temporary.data());
    if (fd < 0)
        throw std::runtime_error("cannot create the user's key");
    const bool written =
        ::write(fd, candidate.data(), candidate.size()) == static_cast<ssize_t>(candidate.size()) &&
        ::fsync(fd) == 0;
    ::close(fd);
    const bool linked = written && ::link(temporary.c_str(), path.c_str()) == 0;
    ::unlink(temporary.c_str());
    sodium_memzero(candidate.data(), candidate.size());

    std::string key;
    if (!readKey(key))
        throw std::runtime_error(linked ? "the user's key cannot be read back"
                                        : "cannot store the user's key");
    return key;
}

std::string userKey() {
    removeStaleTemporaries(keyFolder(), candidatePrefix);
    std::string key;
    return readKey(key) ? key : createKey();
}

std::string toBase64(const std::string& bytes) {
    std::string text(sodium_base64_encoded_len(bytes.size(), sodium_base64_VARIANT_ORIGINAL), '\0');
    sodium_bin2base64(text.data(), text.size(),
                      reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size(),
                      sodium_base64_VARIANT_ORIGINAL);
    text.resize(text.size() - 1); // the terminating zero
    return text;
}

std::optional<std::string> fromBase64(std::string_view text) {
    std::string bytes(text.size(), '\0');
    size_t length = 0;
    if (sodium_base642bin(reinterpret_cast<unsigned char*>(bytes.data()), bytes.size(), text.data(),
                          text.size(), nullptr, &length, nullptr,
                          sodium_base64_VARIANT_ORIGINAL) != 0)
        return std::nullopt;
    bytes.resize(length);
    return bytes;
}

} // namespace

std::string protectData(const std::string& plain) {
    initialiseSodium();
    const std::string key = userKey();
    std::string blob(crypto_secretbox_NONCEBYTES + crypto_secretbox_MACBYTES + plain.size(), '\0');
    auto* nonce = reinterpret_cast<unsigned char*>(blob.data());
    randombytes_buf(nonce, crypto_secretbox_NONCEBYTES);
    crypto_secretbox_easy(nonce + crypto_secretbox_NONCEBYTES,
                          reinterpret_cast<const unsigned char*>(plain.data()), plain.size(), nonce,
                          reinterpret_cast<const unsigned char*>(key.data()));
    return std::string(blobPrefix) + toBase64(blob);
}

std::optional<std::string> unprotectData(const std::string& protectedText) {
    if (protectedText.rfind(blobPrefix, 0) != 0)
        return std::nullopt;
    initialiseSodium();
    std::string key;
    if (!readKey(key))
        return std::nullopt;
    const auto blob = fromBase64(std::string_view(protectedText).substr(blobPrefix.size()));
    if (!blob || blob->size() < crypto_secretbox_NONCEBYTES + crypto_secretbox_MACBYTES)
        return std::nullopt;
    const auto* nonce = reinterpret_cast<const unsigned char*>(blob->data());
    const size_t cipherSize = blob->size() - crypto_secretbox_NONCEBYTES;
    std::string plain(cipherSize - crypto_secretbox_MACBYTES, '\0');
    if (crypto_secretbox_open_easy(reinterpret_cast<unsigned char*>(plain.data()),
                                   nonce + crypto_secretbox_NONCEBYTES, cipherSize, nonce,
                                   reinterpret_cast<const unsigned char*>(key.data())) != 0)
        return std::nullopt;
    return plain;
}
