#pragma once

#include <string>

// The proxy that the desktop's settings (GNOME, KDE, PAC, environment) give for a request to url:
// an empty text to go direct, else a proxy address that libcurl understands. Loopback addresses
// always go direct.
std::string systemProxyFor(const std::string& url);
