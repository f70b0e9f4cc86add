#pragma once

#include <chrono>
#include <cstddef>

// Bounds of one HTTP transfer, so that a dead or hostile server cannot hold the program for ever
// or fill its memory or disk.
struct HttpLimits {
    std::chrono::milliseconds connectTimeout{std::chrono::seconds(30)};
    // A transfer during which no byte arrives for this long is abandoned.
    std::chrono::seconds stallTimeout{60};
    std::size_t maxBodyBytes = std::size_t{64} << 10;
};

// A call of the publication service, whose answers are a few hundred bytes.
inline constexpr HttpLimits kServiceCallLimits{};

// Downloads (logo, installer) may be far larger than a service answer.
inline constexpr HttpLimits kDownloadLimits{.maxBodyBytes = std::size_t{512} << 20};
