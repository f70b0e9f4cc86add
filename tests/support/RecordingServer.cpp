/*
 * Runs an httplib server on a thread of its own and lets a test swap the answer while it serves.
 * The respond functions only build a handler and install it through handle(); dispatch() records
 * each request, then calls a copy of the current handler. One mutex guards the handler, the
 * recorded requests and the stop flag. The condition variable tied to that flag wakes handlers
 * that hold a connection open, so that the destructor can join the thread.
 */
#include "support/RecordingServer.h"

#include <chrono>
#include <gtest/gtest.h>
#include <stdexcept>

std::string RecordedRequest::header(const std::string& name) const {
    const auto found = headers.find(name);
    return found == headers.end() ? std::string() : found->second;
}

bool RecordedRequest::hasHeader(const std::string& name) const {
    return headers.find(name) != headers.end();
}

RecordingServer::RecordingServer() {
    const auto dispatcher = [this](const httplib::Request& request, httplib::Response& response) {
        dispatch(request, response);
    };
    const std::string any = ".*";
    server_.Get(any, dispatcher);
    server_.Post(any, dispatcher);
    server_.Put(any, dispatcher);
    server_.Patch(any, dispatcher);
    server_.Delete(any, dispatcher);
    server_.Options(any, dispatcher);
    server_.set_keep_alive_max_count(1);
    server_.set_tcp_nodelay(true);
    // Installed before the thread starts, since calling an empty std::function would throw.
    respond(200, "");
    // Binding here, not in the thread, settles port_ before url() can be called, and a failure
    // throws while there is no thread to join.
    port_ = server_.bind_to_any_port("127.0.0.1");
    if (port_ < 0)
        throw std::runtime_error("RecordingServer: cannot listen on 127.0.0.1");
    thread_ = std::thread([this] { server_.listen_after_bind(); });
    // stop() is ignored until the accept loop runs.
    while (!server_.is_running())
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
}

RecordingServer::~RecordingServer() {
    {
        // Set under the mutex, so that a waiter cannot test the flag and then miss the
        // notification.
        std::lock_guard lock(mutex_);
        stopped_ = true;
    }
    // Must come before join(): the listening thread waits for its workers, and a stalled handler
    // returns only once woken.
    stopping_.notify_all();
    server_.stop();
    thread_.join();
}

void RecordingServer::respond(int status, std::string body, std::string contentType) {
    handle([status, body = std::move(body), contentType = std::move(contentType)](
               const httplib::Request&, httplib::Response& response) {
        response.status = status;
        response.set_content(body, contentType.c_str());
    });
}

void RecordingServer::respondTruncated(int status, std::string sent, size_t announcedLength) {
    respondPartially(status, std::move(sent), announcedLength, false);
}

void RecordingServer::respondThenStall(int status, std::string sent, size_t announcedLength) {
    respondPartially(status, std::move(sent), announcedLength, true);
}

void RecordingServer::respondPartially(int status, std::string sent, size_t announcedLength,
                                       bool stall) {
    handle([this, status, sent = std::move(sent), announcedLength,
            stall](const httplib::Request&, httplib::Response& response) {
        response.status = status;
        response.set_content_provider(
            announcedLength, "application/octet-stream",
            [this, sent, stall](size_t offset, size_t, httplib::DataSink& sink) {
                // The provider is called again with offset advanced by what was written. With 5
                // bytes to send of 20 announced, the first call writes 5 and the second, at offset
                // 5, returns false, which ends the answer short.
                if (offset < sent.size())
                    return sink.write(sent.data() + offset, sent.size() - offset);
                if (stall)
                    waitUntilStopping();
                return false;
            });
    });
}

void RecordingServer::respondTrickling(int status, std::string body,
                                       std::chrono::milliseconds interval) {
    handle([this, status, body = std::move(body), interval](const httplib::Request&,
                                                            httplib::Response& response) {
        response.status = status;
        response.set_content_provider(
            body.size(), "text/xml",
            [this, body, interval](size_t offset, size_t, httplib::DataSink& sink) {
                // Each call sends the single byte at offset, so 3 bytes at 100 ms take about 300
                // ms. The wait ends early on shutdown.
                if (!waitUnlessStopping(interval) || !sink.write(body.data() + offset, 1))
                    return false;
                ++trickled_;
                return true;
            });
    });
}

void RecordingServer::handle(Handler handler) {
    std::lock_guard lock(mutex_);
    handler_ = std::move(handler);
}

std::string RecordingServer::url(const std::string& path) const {
    return "http://127.0.0.1:" + std::to_string(port_) + path;
}

std::vector<RecordedRequest> RecordingServer::requests() const {
    std::lock_guard lock(mutex_);
    return requests_;
}

RecordedRequest RecordingServer::lastRequest() const {
    std::lock_guard lock(mutex_);
    if (requests_.empty()) {
        ADD_FAILURE() << "the server received no request";
        return {};
    }
    return requests_.back();
}

void RecordingServer::waitUntilStopping() const {
    std::unique_lock lock(mutex_);
    stopping_.wait(lock, [this] { return stopped_; });
}

bool RecordingServer::waitUnlessStopping(std::chrono::milliseconds duration) const {
    std::unique_lock lock(mutex_);
    // wait_for returns the predicate's value, true when stopping, hence the negation.
    return !stopping_.wait_for(lock, duration, [this] { return stopped_; });
}

void RecordingServer::dispatch(const httplib::Request& request, httplib::Response& response) {
    Handler handler;
    {
        // The lock covers only the record and the copy. A handler may call waitUntilStopping(),
        // which takes the same mutex and would deadlock if it were still held here.
        std::lock_guard lock(mutex_);
        requests_.push_back({request.method, request.path, request.body, request.headers});
        handler = handler_;
    }
    handler(request, response);
}
