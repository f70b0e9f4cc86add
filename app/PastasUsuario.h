#pragma once

#include "platform/UserFolders.h"

// The user's folders for this start, from HOME, XDG_CONFIG_HOME and XDG_DATA_HOME. Read once, by
// the composition root.
UserFolders pastasUsuarioDaPartida();
