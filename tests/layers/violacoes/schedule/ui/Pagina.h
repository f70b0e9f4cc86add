#pragma once
// A view that reads the settings file itself.
#include "settings/IniFile.h"
