#pragma once

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <functional>
#include <httplib.h>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

// One request as the server received it.
struct RecordedRequest {
    std::string method;
    std::string path; // without the query
    std::string body;
    httplib::Headers headers;

    // The first value of the header (names compare without case); empty when absent.
    std::string header(const std::string& name) const;
    bool hasHeader(const std::string& name) const;
};

// A real HTTP server on 127.0.0.1, on a free port, serving from its own thread for the life of
// the object, that records every request it receives. It answers 200 with an empty body until
// told otherwise. Each connection is closed after one answer, so that it stops at once.
//
//     RecordingServer server;
//     server.respond(200, "<SOAP-ENV:Envelope .../>");
//     auto result = obterServico(server.url())->getVersao("2.00");
//     EXPECT_EQ(server.lastRequest().header("SOAPAction"), "\"urn:...\"");
//
// Handlers run on the server's threads; everything here may be called from the test meanwhile.
class RecordingServer {
public:
    using Handler = std::function<void(const httplib::Request&, httplib::Response&)>;

    RecordingServer();
    ~RecordingServer();
    RecordingServer(const RecordingServer&) = delete;
    RecordingServer& operator=(const RecordingServer&) = delete;

    // Every request, whatever its method and path, gets this answer from now on.
    void respond(int status, std::string body, std::string contentType = "text/xml");
    // Announces a body of announcedLength bytes, sends only `sent`, then closes the connection.
    void respondTruncated(int status, std::string sent, size_t announcedLength);
    // Announces a body of announcedLength bytes, sends only `sent`, then sends nothing more
    // until the server is destroyed (a stalled transfer).
    void respondThenStall(int status, std::string sent, size_t announcedLength);
    // Announces the whole body but sends it one byte per interval, stopping when the client goes
    // away: a peer that keeps a transfer alive without ever finishing it in time.
    void respondTrickling(int status, std::string body, std::chrono::milliseconds interval);
    // How many bytes of trickled bodies have gone out so far.
    size_t trickledBytes() const { return trickled_; }
    // Full control over the answer.
    void handle(Handler handler);

    int port() const { return port_; }
    // http://127.0.0.1:PORT followed by the path.
    std::string url(const std::string& path = "/ws/quarixAlerta.php") const;

    std::vector<RecordedRequest> requests() const;
    // The latest request; fails the current test (and gives an empty record) when none arrived.
    RecordedRequest lastRequest() const;

    // For handlers that hold a connection open: returns once the server is being destroyed.
    void waitUntilStopping() const;
    // Waits that long, or less when the server is being destroyed; false in that case.
    bool waitUnlessStopping(std::chrono::milliseconds duration) const;

private:
    void dispatch(const httplib::Request& request, httplib::Response& response);
    void respondPartially(int status, std::string sent, size_t announcedLength, bool stall);

    httplib::Server server_;
    int port_ = -1;
    std::thread thread_;
    mutable std::mutex mutex_;
    mutable std::condition_variable stopping_;
    bool stopped_ = false;
    Handler handler_;
    std::vector<RecordedRequest> requests_;
    std::atomic<size_t> trickled_ = 0;
};
