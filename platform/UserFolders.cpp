/*
 * Resolves base folders from environment values that the caller passes in as strings; the one
 * outside source consulted is the user database, for the home folder.
 */
#include "platform/UserFolders.h"

#include <algorithm>
#include <pwd.h>
#include <unistd.h>

namespace {

bool isAbsolute(const std::string& folder) {
    return !folder.empty() && folder[0] == '/';
}

} // namespace

UserFolders userFoldersFrom(const UserFolderVariables& variables,
                            const std::function<std::string()>& accountHome) {
    const std::string home = isAbsolute(variables.home) ? variables.home : accountHome();
    return {home, isAbsolute(variables.configHome) ? variables.configHome : home + "/.config",
            isAbsolute(variables.dataHome) ? variables.dataHome : home + "/.local/share"};
}

std::vector<std::string> systemConfigFolders(const std::string& configDirs) {
    if (configDirs.empty())
        return {"/etc/xdg"};
    std::vector<std::string> folders;
    std::string::size_type start = 0;
    // The bound includes size() so that the last entry, which no colon ends, takes the same path:
    // "/a:b:/c" (7 characters) yields /a, drops b, yields /c, then start becomes 8 and the loop
    // ends.
    while (start <= configDirs.size()) {
        const auto end = std::min(configDirs.find(':', start), configDirs.size());
        if (std::string folder = configDirs.substr(start, end - start); isAbsolute(folder))
            folders.push_back(std::move(folder));
        start = end + 1;
    }
    return folders;
}

std::string accountHomeFolder() {
    const passwd* entry = ::getpwuid(::getuid());
    return entry && entry->pw_dir ? entry->pw_dir : "/tmp";
}
