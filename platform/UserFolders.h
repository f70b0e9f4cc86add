#pragma once

#include <functional>
#include <string>
#include <vector>

// The user's standard folders, following the XDG base directory rules.
struct UserFolders {
    std::string home;
    std::string config; // $XDG_CONFIG_HOME or ~/.config
    std::string data;   // $XDG_DATA_HOME or ~/.local/share
};

// What the environment says of them: HOME, XDG_CONFIG_HOME and XDG_DATA_HOME, empty when unset.
struct UserFolderVariables {
    std::string home, configHome, dataHome;
};

// This user's home folder as the user database gives it, /tmp when it gives none.
std::string accountHomeFolder();

// Only an absolute value counts. Without one, home is what accountHome gives (asked only then: the
// user database may be a network service) and the others are their folders under home.
UserFolders userFoldersFrom(const UserFolderVariables& variables,
                            const std::function<std::string()>& accountHome = accountHomeFolder);

// The system's configuration folders, the most important first: the absolute entries of
// XDG_CONFIG_DIRS's colon-separated list (relative ones are ignored), /etc/xdg when it is empty.
std::vector<std::string> systemConfigFolders(const std::string& configDirs);
