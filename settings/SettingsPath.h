#pragma once

#include <string>

// The folder holding Sentinax.dat: the chosen folder when one is given (SENTINAX_SETTINGS_DIR, for
// the demo and the tests, read by the caller), else the executable's folder when that is a
// portable copy (see isPortableCopyFolder), else Sentinax in the user's configuration folder
// (UserFolders::config), created when missing. An installed program never writes beside itself,
// whoever runs it.
std::string settingsFolder(const std::string& chosenFolder, const std::string& userConfigFolder);

// settingsFolder(chosenFolder, userConfigFolder) + "/Sentinax.dat".
std::string settingsFilePath(const std::string& chosenFolder, const std::string& userConfigFolder);

// Whether an executable's folder may hold the settings: a copy this user unpacked and owns (the
// folder belongs to the effective user, who may write to it), and not the bin folder of an
// installed prefix, recognised by the menu entry that installing puts beside it under share/.
bool isPortableCopyFolder(const std::string& folder);
