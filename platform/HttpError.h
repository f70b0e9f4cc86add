#pragma once

#include <stdexcept>
#include <string>

enum class HttpFailure {
    BadUrl,     // not an http or https address
    Connection, // could not connect, or the connection broke
    Timeout,    // no connection in time, or the transfer stalled
    TooLarge,   // the body exceeds the size cap
    Status,     // the server answered with a failure status
    LocalFile,  // the downloaded file could not be written
};

class HttpError : public std::runtime_error {
public:
    HttpError(HttpFailure failure, const std::string& what)
        : std::runtime_error(what), failure_(failure) {}
    HttpFailure failure() const { return failure_; }

private:
    HttpFailure failure_;
};
