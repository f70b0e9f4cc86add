#pragma once

#include "platform/HttpLimits.h"
#include "platform/HttpTimings.h"

#include <functional>
#include <string>
#include <vector>

struct HttpPostRequest {
    std::string url;
    std::vector<std::string> headers; // "Name: value"
    std::string body;
};

struct HttpResponse {
    long status = 0;
    std::string body;
    HttpTimings timings;
};

// Decides from the status whether the response body is read at all.
using HttpBodyWanted = std::function<bool(long status)>;

// One synchronous POST through the system's proxy. Any status is returned as it is; the body only
// when bodyWanted accepts the status (always when it is empty). Throws HttpError when no answer
// arrives (connection; time-out, the deadline included) or the body exceeds limits.maxBodyBytes.
HttpResponse httpPost(const HttpPostRequest& request, const HttpLimits& limits = kServiceCallLimits,
                      const HttpBodyWanted& bodyWanted = {});
