#pragma once

#include "platform/UserFolders.h"

#include <string>
#include <vector>

// The user's folders for this start, from HOME, XDG_CONFIG_HOME and XDG_DATA_HOME. Read once, by
// the composition root.
UserFolders pastasUsuarioDaPartida();

// The system's configuration folders for this start, from XDG_CONFIG_DIRS: where the office keeps
// its Sentinax/Sentinax.dat. Read once, by the composition root.
std::vector<std::string> pastasSistemaDaPartida();
