#pragma once

#include <chrono>

// How long the steps of one transfer took, each counted from its start as libcurl measures them.
// tls stays zero without TLS.
struct HttpTimings {
    std::chrono::microseconds nameLookup{}, connect{}, tls{}, firstByte{}, total{};
};
