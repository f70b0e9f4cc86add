#pragma once
// Logic that needs a widget.
#include "platform/widgets/Quadro.h"
// Logic that opens the settings file itself instead of asking the store.
#include "settings/IniFile.h"
