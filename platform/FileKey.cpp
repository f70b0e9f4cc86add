#include "platform/FileKey.h"

#include "platform/AtomicFile.h"
#include "platform/StaleTemporaries.h"
#include "platform/TemporaryFile.h"

#include <fcntl.h>
#include <filesystem>
#include <sodium.h>
#include <stdexcept>
#include <unistd.h>

namespace {

constexpr std::string_view candidatePrefix = ".chave-";

std::string keyPath(const std::string& folder) {
    return folder + "/chave";
}

bool readKey(const std::string& folder, std::string& key) {
    return readOwnFile(keyPath(folder), crypto_secretbox_KEYBYTES, key) == FileRead::Done &&
           key.size() == crypto_secretbox_KEYBYTES;
}

// Two processes starting together must agree on one key: each writes a candidate beside the key
// and links it into place; link() refuses to replace, so the first one wins and the other reads it.
// What stands there without being the user's own key file (a link, another user's file) goes
// first: it is never written through.
std::string createKey(const std::string& folder) {
    const std::string path = keyPath(folder);
    std::filesystem::create_directories(folder);
    std::filesystem::permissions(folder, std::filesystem::perms::owner_all);
    if (!clearForOwnFile(path))
        throw std::runtime_error("the user's key file is taken by something else");

    std::string candidate(crypto_secretbox_KEYBYTES, '\0');
    randombytes_buf(candidate.data(), candidate.size());
    std::string temporary = folder + "/" + std::string(candidatePrefix) + "XXXXXX";
    const int fd = ::mkstemp(temporary.data());
    if (fd < 0)
        throw std::runtime_error("cannot create the user's key");
    const bool written = writeAll(fd, candidate) && ::fsync(fd) == 0;
    ::close(fd);
    const bool linked = written && ::link(temporary.c_str(), path.c_str()) == 0;
    ::unlink(temporary.c_str());
    sodium_memzero(candidate.data(), candidate.size());

    std::string key;
    if (!readKey(folder, key))
        throw std::runtime_error(linked ? "the user's key cannot be read back"
                                        : "cannot store the user's key");
    return key;
}

} // namespace

std::string fileKeyFolder(const UserFolders& folders) {
    return folders.data + "/Sentinax";
}

std::string fileKey(const std::string& folder) {
    removeStaleTemporaries(folder, candidatePrefix);
    std::string key;
    return readKey(folder, key) ? key : createKey(folder);
}

std::optional<std::string> existingFileKey(const std::string& folder) {
    std::string key;
    if (!readKey(folder, key))
        return std::nullopt;
    return key;
}
