#pragma once

#include "platform/HttpLimits.h"
#include "platform/HttpTimings.h"

#include <atomic>
#include <cstdint>
#include <curl/curl.h>
#include <functional>
#include <string>
#include <string_view>

// One HTTP transfer on this thread's reusable libcurl handle (so connections are kept alive
// between calls), with what every request of ours shares: the system's proxy, TLS verification,
// http and https only, no caching, the time-outs, the speed floor and the size cap.
class CurlTransfer {
public:
    // Decides from the status whether the body is wanted; an unwanted body is not read.
    using AcceptsBody = std::function<bool(long status)>;
    // Receives the body piece by piece; false means the piece could not be stored.
    using BodySink = std::function<bool(std::string_view piece)>;
    // Told the bytes of the body received so far and the announced total (0 when unknown); false
    // stops the transfer as a lost connection.
    using Progress = std::function<bool(std::uint64_t received, std::uint64_t total)>;

    CurlTransfer(const std::string& url, const HttpLimits& limits);
    ~CurlTransfer();
    CurlTransfer(const CurlTransfer&) = delete;
    CurlTransfer& operator=(const CurlTransfer&) = delete;

    CURL* handle() const { return curl_; }
    void addHeader(const std::string& line);
    // Called about once a second, and whenever data arrives; must outlive perform.
    void setProgress(const Progress& progress) { progress_ = &progress; }

    // Runs the transfer and returns the HTTP status. Throws HttpError when it fails, also when
    // the sink refuses a piece (HttpFailure::LocalFile).
    long perform(const AcceptsBody& acceptsBody, const BodySink& sink);

    // The steps of the transfer that perform ran.
    HttpTimings timings() const;

private:
    enum class Stop { None, BodyUnwanted, TooLarge, SinkFailed };

    static size_t onBody(char* data, size_t size, size_t count, void* self);
    static int onProgress(void* self, curl_off_t total, curl_off_t received, curl_off_t,
                          curl_off_t);
    long status() const;
    bool wanted(long status) const;

    CURL* curl_;
    curl_slist* headers_ = nullptr;
    std::string url_;
    std::size_t maxBodyBytes_;
    std::size_t received_ = 0;
    bool statusChecked_ = false;
    Stop stop_ = Stop::None;
    const AcceptsBody* acceptsBody_ = nullptr;
    const BodySink* sink_ = nullptr;
    const std::atomic<bool>* cancelled_;
    const Progress* progress_ = nullptr;
    char error_[CURL_ERROR_SIZE] = {};
};
