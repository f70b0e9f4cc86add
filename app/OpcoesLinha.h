#pragma once

#include <optional>

// What the command line asks of this run, read before anything needs a display or the
// single-instance lock. Anything the program does not know is ignored, as it always was: the
// program starts normally.
struct OpcoesLinha {
    // --version and --help answer and end the program with this status.
    std::optional<int> fim;
    // --verbose: the log tells each check, version check and logo download.
    bool detalhado = false;
};

OpcoesLinha tratarOpcoes(int argc, char** argv);
