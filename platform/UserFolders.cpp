#include "platform/UserFolders.h"

#include <cstdlib>
#include <pwd.h>
#include <unistd.h>

namespace {

std::string absoluteEnvironmentFolder(const char* name) {
    const char* value = std::getenv(name);
    return value && value[0] == '/' ? std::string(value) : std::string();
}

} // namespace

std::string userHomeFolder() {
    if (std::string home = absoluteEnvironmentFolder("HOME"); !home.empty())
        return home;
    const passwd* entry = ::getpwuid(::getuid());
    return entry && entry->pw_dir ? entry->pw_dir : "/tmp";
}

std::string userConfigFolder() {
    std::string folder = absoluteEnvironmentFolder("XDG_CONFIG_HOME");
    return folder.empty() ? userHomeFolder() + "/.config" : folder;
}

std::string userDataFolder() {
    std::string folder = absoluteEnvironmentFolder("XDG_DATA_HOME");
    return folder.empty() ? userHomeFolder() + "/.local/share" : folder;
}
