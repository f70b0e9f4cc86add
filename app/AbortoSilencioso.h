#pragma once

#include <exception>

// Ends the user's action after the user has already been told what went wrong; the failure rule
// discards it without a word.
class AbortoSilencioso : public std::exception {
public:
    const char* what() const noexcept override { return ""; }
};
