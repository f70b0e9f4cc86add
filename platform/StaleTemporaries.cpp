/*
 * Walks a folder once and unlinks entries that pass every test in turn: name, file type, owner and
 * age.
 */
#include "platform/StaleTemporaries.h"

#include <algorithm>
#include <chrono>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr std::chrono::seconds staleAfter = std::chrono::hours(1);
constexpr size_t randomCharacters = 6;

bool isTemporaryName(std::string_view name, std::string_view prefix) {
    // The length must match exactly: a five-character prefix accepts only names of eleven
    // characters.
    if (name.size() != prefix.size() + randomCharacters || name.substr(0, prefix.size()) != prefix)
        return false;
    const std::string_view random = name.substr(prefix.size());
    return std::all_of(random.begin(), random.end(), [](char c) {
        return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9');
    });
}

} // namespace

void removeStaleTemporaries(const std::string& folder, std::string_view prefix) {
    DIR* listing = ::opendir(folder.c_str());
    if (!listing)
        return;
    const int folderFd = ::dirfd(listing);
    const auto now = std::chrono::system_clock::now();
    while (const dirent* entry = ::readdir(listing)) {
        if (!isTemporaryName(entry->d_name, prefix))
            continue;
        struct stat info {};
        // Links are not followed, so a symbolic link is judged as itself and fails the
        // regular-file test.
        if (::fstatat(folderFd, entry->d_name, &info, AT_SYMLINK_NOFOLLOW) != 0 ||
            !S_ISREG(info.st_mode) || info.st_uid != ::geteuid())
            continue;
        const auto changed = std::chrono::system_clock::from_time_t(info.st_mtim.tv_sec);
        // A modification time in the future gives a negative age, so that file stays.
        if (now - changed >= staleAfter)
            ::unlinkat(folderFd, entry->d_name, 0);
    }
    ::closedir(listing);
}
