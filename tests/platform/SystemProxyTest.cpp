/*
 * Checks which proxy systemProxyFor picks from the environment for a URL, and that httpPost really
 * goes through it. The fixture's useProxy sets the variables, and loopback addresses must give an
 * empty string, which stands for a direct connection.
 */
#include "platform/SystemProxy.h"
#include "platform/HttpTransport.h"
#include "support/RecordingServer.h"
#include "support/ScopedEnvironment.h"

#include <gtest/gtest.h>

namespace {

// Names under a reserved domain: with a proxy in place nothing ever resolves them.
const std::string kRemoteUrl = "http://publicacoes.sentinax.example/ws/quarixAlerta.php";

class SystemProxyTest : public ::testing::Test {
protected:
    // Sets both spellings for http and https, and removes the other variables so that settings of
    // the machine cannot exempt an address or name another proxy.
    void useProxy(const std::string& proxy) {
        for (const char* name : {"http_proxy", "HTTP_PROXY", "https_proxy", "HTTPS_PROXY"})
            environment.set(name, proxy);
        for (const char* name : {"no_proxy", "NO_PROXY", "all_proxy", "ALL_PROXY"})
            environment.unset(name);
    }

    ScopedEnvironment environment;
};

TEST_F(SystemProxyTest, RemoteAddressesUseTheConfiguredProxy) {
    useProxy("http://127.0.0.1:3128");
    EXPECT_EQ(systemProxyFor(kRemoteUrl), "http://127.0.0.1:3128");
}

TEST_F(SystemProxyTest, WithoutProxySettingsEverythingGoesDirect) {
    for (const char* name : {"http_proxy", "HTTP_PROXY", "https_proxy", "HTTPS_PROXY", "all_proxy",
                             "ALL_PROXY", "no_proxy", "NO_PROXY"})
        environment.unset(name);
    EXPECT_EQ(systemProxyFor(kRemoteUrl), "");
}

TEST_F(SystemProxyTest, LoopbackAlwaysGoesDirect) {
    useProxy("http://127.0.0.1:3128");
    for (const char* url : {"http://127.0.0.1:8080/ws", "http://127.45.6.7/", "http://localhost/",
                            "https://LOCALHOST:443/", "http://demo.localhost/", "http://[::1]:80/"})
        EXPECT_EQ(systemProxyFor(url), "") << url;
}

TEST_F(SystemProxyTest, RequestsTravelThroughTheProxy) {
    RecordingServer proxy;
    proxy.respond(200, "via proxy");
    useProxy(proxy.url(""));
    // Never let the request leave for the remote name itself.
    ASSERT_EQ(systemProxyFor(kRemoteUrl), proxy.url(""));

    EXPECT_EQ(httpPost({kRemoteUrl, {}, "x"}).body, "via proxy");
    // The Host header still names the remote site although the connection went to the local
    // server, as a proxied request requires.
    EXPECT_EQ(proxy.lastRequest().header("Host"), "publicacoes.sentinax.example");
}

} // namespace
