#pragma once

#include <string>

// The folder holding Sentinax.dat: SENTINAX_SETTINGS_DIR when set (demo and tests), else the
// executable's folder, or the per-user configuration folder when that one is not writable
// (a system-wide install), the way Windows redirects such writes.
std::string settingsFolder();

// settingsFolder() + "/Sentinax.dat". Every reader and writer of the settings calls this.
std::string settingsFilePath();
