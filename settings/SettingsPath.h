#pragma once

#include <string>

// The folder holding Sentinax.dat: the chosen folder when one is given (SENTINAX_SETTINGS_DIR, for
// the demo and the tests, read by the caller), else the executable's folder when that is a
// portable copy (see isPortableCopyFolder), else the per-user configuration folder
// ($XDG_CONFIG_HOME/Sentinax), created when missing. An installed program never writes beside
// itself, whoever runs it.
std::string settingsFolder(const std::string& chosenFolder);

// settingsFolder(chosenFolder) + "/Sentinax.dat".
std::string settingsFilePath(const std::string& chosenFolder);

// Whether an executable's folder may hold the settings: a copy this user unpacked and owns (the
// folder belongs to the effective user, who may write to it), and not the bin folder of an
// installed prefix, recognised by the menu entry that installing puts beside it under share/.
bool isPortableCopyFolder(const std::string& folder);
