#pragma once

#include <string>

// Sentinax.dat's path for this start: in SENTINAX_SETTINGS_DIR when it names a folder (the demo,
// the tests), else where settingsFolder puts it, given the user's configuration folder. Read once,
// by the composition root.
std::string caminhoConfiguracoesDaPartida(const std::string& pastaConfiguracaoUsuario);
