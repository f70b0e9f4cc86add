#pragma once

#include <string>

// Sentinax.dat's path for this start: in SENTINAX_SETTINGS_DIR when it names a folder (the demo,
// the tests), else where settingsFolder puts it. Read once, by the composition root.
std::string caminhoConfiguracoesDaPartida();
