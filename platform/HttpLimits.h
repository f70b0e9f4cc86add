#pragma once

#include <atomic>
#include <chrono>
#include <cstddef>

// Bounds of one HTTP transfer, so that a dead or hostile server cannot hold the program for ever
// or fill its memory or disk. Every limit of ours is set here.
struct HttpLimits {
    std::chrono::milliseconds connectTimeout{std::chrono::seconds(30)};
    // A transfer slower than minBytesPerSecond for this long is abandoned; at one byte a second,
    // that is a transfer that stalled.
    std::chrono::seconds stallTimeout{60};
    // The whole transfer, connecting included: a server that keeps it alive by trickling bytes
    // cannot hold it any longer.
    std::chrono::milliseconds deadline{std::chrono::seconds(90)};
    long minBytesPerSecond = 1;
    std::size_t maxBodyBytes = std::size_t{64} << 10;
    // When set, the transfer ends (as a lost connection) within about a second of it turning true:
    // the program is ending. It must outlive the transfer.
    const std::atomic<bool>* cancelled = nullptr;
};

// A call of the publication service, whose answers are a few hundred bytes.
inline constexpr HttpLimits kServiceCallLimits{};

// A small file the window waits for: the account's logo.
inline constexpr HttpLimits kSmallDownloadLimits{.minBytesPerSecond = 1024,
                                                 .maxBodyBytes = std::size_t{4} << 20};

// A file the user asked for: the installer.
inline constexpr HttpLimits kDownloadLimits{.deadline = std::chrono::minutes(10),
                                            .minBytesPerSecond = 1024,
                                            .maxBodyBytes = std::size_t{512} << 20};
