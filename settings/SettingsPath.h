#pragma once

#include <string>

// The folder holding Sentinax.dat: SENTINAX_SETTINGS_DIR when set (demo and tests), else the
// executable's folder when that is a portable copy (see isPortableCopyFolder), else the per-user
// configuration folder ($XDG_CONFIG_HOME/Sentinax), created when missing. An installed program
// never writes beside itself, whoever runs it.
std::string settingsFolder();

// settingsFolder() + "/Sentinax.dat". Every reader and writer of the settings calls this.
std::string settingsFilePath();

// Whether an executable's folder may hold the settings: a copy this user unpacked and owns (the
// folder belongs to the effective user, who may write to it), and not the bin folder of an
// installed prefix, recognised by the menu entry that installing puts beside it under share/.
bool isPortableCopyFolder(const std::string& folder);
