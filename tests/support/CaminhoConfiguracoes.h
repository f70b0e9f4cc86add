#pragma once

#include "settings/SettingsPath.h"
#include "support/PastasDeTeste.h"

#include <cstdlib>
#include <string>

// Where the client under test keeps Sentinax.dat: the folder SENTINAX_SETTINGS_DIR names, as the
// client reads it when it is built.
inline std::string settingsFilePath() {
    const char* pasta = std::getenv("SENTINAX_SETTINGS_DIR");
    return settingsFilePath(pasta ? pasta : "", pastasDeTeste().config);
}
