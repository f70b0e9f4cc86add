#pragma once

#include <string>

// The user's standard folders, following the XDG base directory rules.
std::string userHomeFolder();
std::string userConfigFolder(); // $XDG_CONFIG_HOME or ~/.config
std::string userDataFolder();   // $XDG_DATA_HOME or ~/.local/share
