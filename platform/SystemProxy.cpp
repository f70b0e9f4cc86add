/*
 * Asks libproxy which proxy a URL needs and returns the first answer that libcurl can use.
 * Loopback hosts are settled first and never reach libproxy. One factory is shared by all calls,
 * behind a mutex.
 */
#include "platform/SystemProxy.h"

#include <arpa/inet.h>
#include <cctype>
#include <curl/curl.h>
#include <memory>
#include <mutex>
#include <proxy.h>
#include <string_view>

namespace {

std::string hostOf(const std::string& url) {
    std::unique_ptr<CURLU, decltype(&curl_url_cleanup)> parsed(curl_url(), curl_url_cleanup);
    char* host = nullptr;
    // A URL that libcurl cannot parse gives an empty host, which is not loopback, so libproxy is
    // still asked.
    if (!parsed || curl_url_set(parsed.get(), CURLUPART_URL, url.c_str(), 0) != CURLUE_OK ||
        curl_url_get(parsed.get(), CURLUPART_HOST, &host, 0) != CURLUE_OK)
        return {};
    std::string result(host);
    curl_free(host);
    return result;
}

bool isLoopback(std::string host) {
    // IPv6 hosts come in brackets, which inet_pton rejects: "[::1]" becomes "::1".
    if (host.size() > 2 && host.front() == '[' && host.back() == ']')
        host = host.substr(1, host.size() - 2);
    for (char& c : host)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (host == "localhost" || host.ends_with(".localhost"))
        return true;
    in_addr v4{};
    if (inet_pton(AF_INET, host.c_str(), &v4) == 1)
        return (ntohl(v4.s_addr) >> 24) == 127;
    in6_addr v6{};
    return inet_pton(AF_INET6, host.c_str(), &v6) == 1 && IN6_IS_ADDR_LOOPBACK(&v6);
}

// libproxy names SOCKS without a version; version 5 is what desktops configure today.
std::string forCurl(const std::string& proxy) {
    static constexpr std::string_view kSocks = "socks://";
    if (proxy.starts_with(kSocks))
        return "socks5://" + proxy.substr(kSocks.size());
    for (std::string_view scheme : {"http://", "https://", "socks4://", "socks4a://", "socks5://"})
        if (proxy.starts_with(scheme))
            return proxy;
    return {};
}

} // namespace

std::string systemProxyFor(const std::string& url) {
    if (isLoopback(hostOf(url)))
        return {};

    // Creating the factory reads the desktop's configuration back-ends; do it once.
    static std::mutex mutex;
    static std::unique_ptr<pxProxyFactory, decltype(&px_proxy_factory_free)> factory(
        nullptr, px_proxy_factory_free);
    // Held until the function returns, so lookups take turns on the shared factory.
    std::lock_guard lock(mutex);
    // A failed creation leaves the pointer null, so the next call tries again.
    if (!factory)
        factory.reset(px_proxy_factory_new());
    if (!factory)
        return {};

    std::unique_ptr<char*, decltype(&px_proxy_factory_free_proxies)> proxies(
        px_proxy_factory_get_proxies(factory.get(), url.c_str()), px_proxy_factory_free_proxies);
    for (char** entry = proxies.get(); entry && *entry; ++entry) {
        const std::string proxy(*entry);
        if (proxy == "direct://")
            return {};
        if (std::string usable = forCurl(proxy); !usable.empty())
            return usable;
    }
    return {};
}
