#pragma once

#include <chrono>

// Time since it was made, for the log's durations: the steady clock, so that a wall clock set
// meanwhile does not change them.
class Stopwatch {
public:
    std::chrono::milliseconds elapsed() const {
        return std::chrono::duration_cast<std::chrono::milliseconds>(
            std::chrono::steady_clock::now() - start_);
    }

private:
    std::chrono::steady_clock::time_point start_ = std::chrono::steady_clock::now();
};
