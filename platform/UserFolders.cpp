#include "platform/UserFolders.h"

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

std::string accountHomeFolder() {
    const passwd* entry = ::getpwuid(::getuid());
    return entry && entry->pw_dir ? entry->pw_dir : "/tmp";
}
