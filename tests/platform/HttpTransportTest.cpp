/*
 * Checks httpPost against a local recording server: the request it sends, the response it returns
 * and the HttpFailure it throws when a limit is crossed or no connection can be made. A test first
 * scripts the server's answer, then posts, then compares the result with what the server recorded.
 * Failure cases go through failureOf, which uses small limits unless the test passes others.
 */
#include "platform/HttpTransport.h"
#include "platform/HttpError.h"
#include "support/RecordingServer.h"
#include "support/ScopedEnvironment.h"

#include <gtest/gtest.h>

namespace {

const HttpLimits kSmallLimits{.stallTimeout = std::chrono::seconds(1), .maxBodyBytes = 1000};

// Posts and returns the category of the HttpError thrown. If nothing is thrown the test is marked
// as failed, and the value returned then has no meaning of its own.
HttpFailure failureOf(const HttpPostRequest& request, const HttpLimits& limits = kSmallLimits,
                      const HttpBodyWanted& bodyWanted = {}) {
    try {
        httpPost(request, limits, bodyWanted);
    } catch (const HttpError& error) {
        return error.failure();
    }
    ADD_FAILURE() << "the post did not fail";
    return HttpFailure::LocalFile;
}

TEST(HttpTransport, PostsTheBodyWithTheGivenAndTheFixedHeaders) {
    RecordingServer server;
    server.respond(201, "answer", "text/plain");

    const HttpResponse response = httpPost({server.url("/ws/x.php"),
                                            {"SOAPAction: \"a#b\"", "Content-Type: text/xml"},
                                            std::string("body\0with nul", 13)});

    EXPECT_EQ(response.status, 201);
    EXPECT_EQ(response.body, "answer");
    const RecordedRequest request = server.lastRequest();
    EXPECT_EQ(request.method, "POST");
    EXPECT_EQ(request.path, "/ws/x.php");
    // The length 13 counts the NUL in the middle (4 + 1 + 8), so this fails if the body is ever
    // handled as a C string and cut after four bytes.
    EXPECT_EQ(request.body, std::string("body\0with nul", 13));
    EXPECT_EQ(request.header("SOAPAction"), "\"a#b\"");
    EXPECT_EQ(request.header("Content-Type"), "text/xml");
    EXPECT_EQ(request.header("Cache-Control"), "no-cache");
    EXPECT_EQ(request.header("Pragma"), "no-cache");
    EXPECT_EQ(request.header("User-Agent"), "Sentinax/" SENTINAX_VERSION);
    // With an Expect header the client could hold back the body while it waits for an interim
    // answer from the server.
    EXPECT_FALSE(request.hasHeader("Expect"));
    EXPECT_NE(request.header("Connection"), "close");
}

TEST(HttpTransport, ReadsTheBodyOnlyForWantedStatuses) {
    RecordingServer server;
    const auto only200 = [](long status) { return status == 200; };
    // Larger than the cap, so reading it would fail the call.
    server.respond(404, std::string(5000, 'x'));

    // The 5000 bytes are five times the cap, yet the call succeeds with the status and an empty
    // body because the predicate turns 404 down.
    const HttpResponse unwanted = httpPost({server.url(), {}, "q"}, kSmallLimits, only200);
    EXPECT_EQ(unwanted.status, 404);
    EXPECT_EQ(unwanted.body, "");

    server.respond(404, "not here");
    // Without a predicate the body is read whatever the status, even for an error.
    EXPECT_EQ(httpPost({server.url(), {}, "q"}, kSmallLimits).body, "not here");
}

TEST(HttpTransport, BodiesUpToTheCapArriveLargerOnesFail) {
    RecordingServer server;
    // Exactly 1000 bytes must still pass; the next answer, one byte longer, must not.
    server.respond(200, std::string(kSmallLimits.maxBodyBytes, 'a'));
    EXPECT_EQ(httpPost({server.url(), {}, ""}, kSmallLimits).body.size(),
              kSmallLimits.maxBodyBytes);

    server.respond(200, std::string(kSmallLimits.maxBodyBytes + 1, 'a'));
    EXPECT_EQ(failureOf({server.url(), {}, ""}), HttpFailure::TooLarge);

    // Without a length announced the cap is enforced while reading.
    server.handle([](const httplib::Request&, httplib::Response& response) {
        response.set_chunked_content_provider("text/xml",
                                              [](size_t offset, httplib::DataSink& sink) {
                                                  // Blocks of 500 bytes up to offset 3000: two blocks
                                                  // just fill the cap of 1000 and the third exceeds
                                                  // it.
                                                  if (offset >= 3000)
                                                      sink.done();
                                                  else
                                                      sink.write(std::string(500, 'b').data(), 500);
                                                  return true;
                                              });
    });
    EXPECT_EQ(failureOf({server.url(), {}, ""}), HttpFailure::TooLarge);
}

TEST(HttpTransport, AStalledTransferTimesOut) {
    RecordingServer server;
    server.respondThenStall(200, "", 100);
    EXPECT_EQ(failureOf({server.url(), {}, ""}), HttpFailure::Timeout);
}

// Neither keeps the transfer still long enough to count as stalled: only the deadline ends them.
const HttpLimits kDeadlineOnly{.stallTimeout = std::chrono::hours(1),
                               .deadline = std::chrono::seconds(1)};

TEST(HttpTransport, ASilentServerEndsInATimeOutAtTheDeadline) {
    RecordingServer server;
    // The handler accepts the request but holds its answer back, so the client sees an open
    // connection with no data.
    server.handle(
        [&server](const httplib::Request&, httplib::Response&) { server.waitUntilStopping(); });
    EXPECT_EQ(failureOf({server.url(), {}, ""}, kDeadlineOnly), HttpFailure::Timeout);
    // The request did arrive, and only once: a timed-out post is not sent again, which matters
    // because a post may not be repeatable.
    EXPECT_EQ(server.requests().size(), 1u);
}

TEST(HttpTransport, ATricklingServerEndsInATimeOutAtTheDeadline) {
    RecordingServer server;
    const std::string body(100, 'x');
    server.respondTrickling(200, body, std::chrono::milliseconds(200));
    EXPECT_EQ(failureOf({server.url(), {}, ""}, kDeadlineOnly), HttpFailure::Timeout);
    // The server had not sent the whole body, so the deadline interrupted a transfer that was
    // still moving.
    EXPECT_LT(server.trickledBytes(), body.size());
}

TEST(HttpTransport, ARefusedConnectionFails) {
    std::string url;
    {
        // The inner scope destroys the server before the post, which leaves a well-formed URL with
        // nobody listening on its port.
        RecordingServer closed;
        url = closed.url();
    }
    EXPECT_EQ(failureOf({url, {}, ""}), HttpFailure::Connection);
}

TEST(HttpTransport, OnlyHttpAndHttpsAreSpoken) {
    // All three are valid URLs, so it is the scheme that gets them refused.
    for (const char* url : {"ftp://127.0.0.1/x", "file:///etc/passwd", "gopher://127.0.0.1/"})
        EXPECT_EQ(failureOf({url, {}, ""}), HttpFailure::BadUrl) << url;
}

TEST(HttpTransport, LoopbackGoesDirectWhateverTheProxySettings) {
    RecordingServer server;
    server.respond(200, "direct");
    ScopedEnvironment environment;
    // Requests sent to this proxy address would not get the answer "direct". The no_proxy
    // variables are removed below, so the exemption has to come from the transport and not from
    // the environment.
    for (const char* name : {"http_proxy", "HTTP_PROXY", "all_proxy", "ALL_PROXY"})
        environment.set(name, "http://127.0.0.1:9");
    environment.unset("no_proxy");
    environment.unset("NO_PROXY");

    EXPECT_EQ(httpPost({server.url(), {}, ""}).body, "direct");
    // The same server reached by name, since an exemption that knew only the numeric address would
    // miss it.
    EXPECT_EQ(httpPost({"http://localhost:" + std::to_string(server.port()) + "/", {}, ""}).body,
              "direct");
}

} // namespace
