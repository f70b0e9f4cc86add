#pragma once

#include <optional>

// The command line, read before anything needs a display or the single-instance lock: --version
// and --help answer and end the program; a wrong command line ends it with a message and 64.
// Qt's own options (-platform, -style...) pass on to the application. Nothing means a normal
// start.
std::optional<int> TratarOpcoes(int argc, char** argv);
