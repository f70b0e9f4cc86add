/*
 * Checks downloadToFile against a local recording server: what reaches the target file, which
 * HttpFailure each fault gives, and what is left in the folder afterwards. Every test has its own
 * temporary folder and server, and the target is the same name inside that folder. Most failure
 * cases first put an earlier file there, run the download through failureOf, and then compare both
 * the content and the folder listing, so a half-written target and a forgotten temporary file are
 * both noticed.
 */
#include "platform/HttpDownload.h"
#include "platform/HttpError.h"
#include "support/Arquivos.h"
#include "support/RecordingServer.h"

#include <QTemporaryDir>
#include <algorithm>
#include <filesystem>
#include <gtest/gtest.h>

namespace fs = std::filesystem;

namespace {

// The cap is low so that a body of 1001 bytes already crosses it, and the stall time is short so
// that a stalled case ends after about a second.
const HttpLimits kSmallLimits{.stallTimeout = std::chrono::seconds(1), .maxBodyBytes = 1000};
// The length is given explicitly because the data holds a NUL; built from the pointer alone, the
// string would end after JPEG.
const std::string kBytes("\xFF\xD8\xFF\xE0 JPEG\0bytes\r\n", 16);

class HttpDownloadTest : public ::testing::Test {
protected:
    std::string target() const { return (folder() / "Logo.jpg").string(); }
    fs::path folder() const { return fs::path(dir.path().toStdString()); }

    // Names of the entries in the folder, for comparing with an exact list.
    std::vector<std::string> filesInFolder() const {
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(folder()))
            names.push_back(entry.path().filename().string());
        // The directory iterator promises no order, so the names are sorted to make the comparison
        // stable.
        std::sort(names.begin(), names.end());
        return names;
    }

    // Downloads to target() and turns the expected HttpError into its category, checking on the
    // way that it carries a message. An exception of another type is not caught and fails the test
    // by itself.
    HttpFailure failureOf(const std::string& url, const HttpLimits& limits = kSmallLimits) {
        try {
            downloadToFile(url, target(), limits);
        } catch (const HttpError& error) {
            EXPECT_NE(std::string(error.what()), "");
            return error.failure();
        }
        ADD_FAILURE() << "the download of " << url << " did not fail";
        // Reached only after the failure above was recorded; the value merely satisfies the return
        // type.
        return HttpFailure::LocalFile;
    }

    // Deletes the folder with its content when the test ends. The server is declared after it and
    // so is destroyed first.
    QTemporaryDir dir;
    RecordingServer server;
};

TEST_F(HttpDownloadTest, WritesTheBodyIntoTheTargetAndNothingElse) {
    server.respond(200, kBytes, "image/jpeg");
    downloadToFile(server.url("/logo.jpg"), target());

    EXPECT_EQ(lerArquivo(target()), kBytes);
    // The exact list also proves that no temporary file stayed beside the target.
    EXPECT_EQ(filesInFolder(), std::vector<std::string>{"Logo.jpg"});
    EXPECT_EQ(server.lastRequest().method, "GET");
    EXPECT_EQ(server.lastRequest().path, "/logo.jpg");
    EXPECT_EQ(server.lastRequest().header("User-Agent"), "Sentinax/" SENTINAX_VERSION);
}

TEST_F(HttpDownloadTest, OverwritesAnEarlierFileAndFollowsRedirects) {
    gravarArquivo(target(), "old picture");
    server.handle([](const httplib::Request& request, httplib::Response& response) {
        if (request.path == "/moved")
            response.set_redirect("/logo.jpg");
        else
            response.set_content(kBytes, "image/jpeg");
    });
    downloadToFile(server.url("/moved"), target());
    EXPECT_EQ(lerArquivo(target()), kBytes);
}

TEST_F(HttpDownloadTest, ReplacesASymbolicLinkInsteadOfWritingThroughIt) {
    const fs::path elsewhere = folder() / "precious.txt";
    gravarArquivo(elsewhere, "keep me");
    // Opening the target for plain writing would follow this link and overwrite precious.txt, so
    // the download has to replace the directory entry itself.
    fs::create_symlink(elsewhere, target());
    server.respond(200, kBytes, "image/jpeg");

    downloadToFile(server.url("/logo.jpg"), target());

    EXPECT_FALSE(fs::is_symlink(target()));
    EXPECT_EQ(lerArquivo(target()), kBytes);
    EXPECT_EQ(lerArquivo(elsewhere), "keep me");
}

TEST_F(HttpDownloadTest, FailuresLeaveNoFileAndTheEarlierOneIntact) {
    struct Case {
        const char* name;
        std::function<void(RecordingServer&)> serve;
        HttpFailure failure;
    };
    const Case cases[] = {
        {"not found", [](RecordingServer& s) { s.respond(404, "missing"); }, HttpFailure::Status},
        {"server error", [](RecordingServer& s) { s.respond(500, ""); }, HttpFailure::Status},
        {"truncated", [](RecordingServer& s) { s.respondTruncated(200, "half", 10); },
         HttpFailure::Connection},
        {"stalled", [](RecordingServer& s) { s.respondThenStall(200, "", 10); },
         HttpFailure::Timeout},
        {"over the cap announced",
         [](RecordingServer& s) {
             // 1000 + 1 bytes: the smallest body that is over the cap.
             s.respond(200, std::string(kSmallLimits.maxBodyBytes + 1, 'x'));
         },
         HttpFailure::TooLarge},
    };
    for (const Case& c : cases) {
        // Written again for each case, so that one case cannot pass or fail on what the previous
        // one left.
        gravarArquivo(target(), "earlier");
        c.serve(server);
        EXPECT_EQ(failureOf(server.url("/logo.jpg")), c.failure) << c.name;
        EXPECT_EQ(lerArquivo(target()), "earlier") << c.name;
        EXPECT_EQ(filesInFolder(), std::vector<std::string>{"Logo.jpg"}) << c.name;
    }
}

TEST_F(HttpDownloadTest, ASlowTransferEndsInATimeOutAndLeavesTheTargetAlone) {
    // Each case leaves one limit to end the transfer: the first asks for more bytes per second
    // than the server sends, while the second allows an hour of stalling so that only the
    // one-second deadline can apply.
    const struct {
        const char* name;
        HttpLimits limits;
    } cases[] = {
        {"under the speed floor",
         {.stallTimeout = std::chrono::seconds(1), .minBytesPerSecond = 1024}},
        {"past the deadline",
         {.stallTimeout = std::chrono::hours(1), .deadline = std::chrono::seconds(1)}},
    };
    const std::string body(100, 'x');
    for (const auto& c : cases) {
        // A server for each case, so the byte count read below belongs to that case alone.
        RecordingServer trickling;
        trickling.respondTrickling(200, body, std::chrono::milliseconds(200));
        gravarArquivo(target(), "earlier");
        EXPECT_EQ(failureOf(trickling.url("/logo.jpg"), c.limits), HttpFailure::Timeout) << c.name;
        // Fewer bytes sent than the body has means the transfer was cut off, not judged after it
        // had completed.
        EXPECT_LT(trickling.trickledBytes(), body.size()) << c.name;
        EXPECT_EQ(lerArquivo(target()), "earlier") << c.name;
        EXPECT_EQ(filesInFolder(), std::vector<std::string>{"Logo.jpg"}) << c.name;
    }
}

// While the body arrives, nothing shows in the folder: a process killed then leaves no litter.
TEST_F(HttpDownloadTest, ProgressFollowsTheBodyOfAnUnnamedFileAndCanStopIt) {
    const std::string body(300000, 'b');
    server.respond(200, body, "application/octet-stream");
    std::vector<std::pair<std::uint64_t, std::uint64_t>> seen;
    bool folderEmptyMeanwhile = true;
    // The target does not exist yet, so the folder must stay empty until the whole body has
    // arrived.
    downloadToFile(server.url("/setup.exe"), target(), kDownloadLimits,
                   [&](std::uint64_t received, std::uint64_t total) {
                       seen.emplace_back(received, total);
                       // Once false it stays false, so a file seen during a single call is enough
                       // to fail the check at the end.
                       folderEmptyMeanwhile = folderEmptyMeanwhile && filesInFolder().empty();
                       return true;
                   });
    ASSERT_FALSE(seen.empty());
    // The last call must report the finished transfer, here 300000 of 300000 bytes.
    EXPECT_EQ(seen.back(), std::make_pair(std::uint64_t{body.size()}, std::uint64_t{body.size()}));
    EXPECT_TRUE(folderEmptyMeanwhile);
    EXPECT_EQ(lerArquivo(target()), body);

    gravarArquivo(target(), "earlier");
    RecordingServer trickling;
    trickling.respondTrickling(200, std::string(100, 'x'), std::chrono::milliseconds(50));
    try {
        // Returning false stops the download: with 2 bytes received it goes on, with 3 it ends.
        downloadToFile(trickling.url("/setup.exe"), target(), kDownloadLimits,
                       [](std::uint64_t received, std::uint64_t) { return received < 3; });
        ADD_FAILURE() << "the stopped download did not fail";
    } catch (const HttpError& error) {
        // A stop asked for by the callback arrives as a Connection failure, so callers cannot tell
        // the two apart by category.
        EXPECT_EQ(error.failure(), HttpFailure::Connection);
    }
    EXPECT_LT(trickling.trickledBytes(), 100u);
    EXPECT_EQ(lerArquivo(target()), "earlier");
    EXPECT_EQ(filesInFolder(), std::vector<std::string>{"Logo.jpg"});
}

TEST_F(HttpDownloadTest, ABodyOverTheCapWithoutLengthFails) {
    server.handle([](const httplib::Request&, httplib::Response& response) {
        response.set_chunked_content_provider("image/jpeg",
                                              [](size_t offset, httplib::DataSink& sink) {
                                                  // Blocks of 500 bytes are sent up to offset 5000. No
                                                  // total length is announced, so the cap of 1000 can
                                                  // only be noticed while reading, when the third
                                                  // block brings the sum to 1500.
                                                  if (offset >= 5000)
                                                      sink.done();
                                                  else
                                                      sink.write(std::string(500, 'z').data(), 500);
                                                  return true;
                                              });
    });
    EXPECT_EQ(failureOf(server.url("/logo.jpg")), HttpFailure::TooLarge);
    EXPECT_TRUE(filesInFolder().empty());
}

TEST_F(HttpDownloadTest, RefusesOtherSchemesBeforeAnyInputOrOutput) {
    // The URLs point at the running server where they can, so a connection attempted in spite of
    // the scheme would show up in its request list.
    const std::string port = std::to_string(server.port());
    const std::vector<std::string> urls = {"ftp://127.0.0.1:" + port + "/logo.jpg",
                                           "file:///etc/passwd",
                                           "127.0.0.1:" + port + "/logo.jpg",
                                           "",
                                           "javascript:alert(1)",
                                           "httpx://127.0.0.1:" + port + "/"};
    for (const std::string& url : urls)
        EXPECT_EQ(failureOf(url), HttpFailure::BadUrl) << url;
    EXPECT_TRUE(server.requests().empty());
    EXPECT_TRUE(filesInFolder().empty());
}

TEST_F(HttpDownloadTest, AnUnwritableTargetFolderFailsWithoutAsking) {
    server.respond(200, kBytes);
    try {
        // The folder named missing is never created, so no file can be made there.
        downloadToFile(server.url("/logo.jpg"), (folder() / "missing" / "Logo.jpg").string());
        ADD_FAILURE() << "the download did not fail";
    } catch (const HttpError& error) {
        EXPECT_EQ(error.failure(), HttpFailure::LocalFile);
    }
    // The local side must fail before the server is contacted, otherwise a whole body could be
    // fetched with nowhere to put it.
    EXPECT_TRUE(server.requests().empty());
}

} // namespace
