#pragma once

#include <optional>

// The command line, read before anything needs a display or the single-instance lock: --version
// and --help answer and end the program with 0. Anything else on the command line is ignored, as
// it always was: the program starts normally.
std::optional<int> tratarOpcoes(int argc, char** argv);
