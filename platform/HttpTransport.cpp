/*
 * Sends one POST through a CurlTransfer and gathers status, body and timings into an HttpResponse,
 * the body growing piece by piece as it arrives.
 */
#include "platform/HttpTransport.h"

#include "platform/CurlTransfer.h"

HttpResponse httpPost(const HttpPostRequest& request, const HttpLimits& limits,
                      const HttpBodyWanted& bodyWanted) {
    CurlTransfer transfer(request.url, limits);
    CURL* curl = transfer.handle();
    curl_easy_setopt(curl, CURLOPT_POST, 1L);
    // libcurl keeps this pointer without copying, so request.body must stay unchanged until
    // perform returns. The explicit size lets the body hold null bytes.
    curl_easy_setopt(curl, CURLOPT_POSTFIELDS, request.body.data());
    curl_easy_setopt(curl, CURLOPT_POSTFIELDSIZE_LARGE,
                     static_cast<curl_off_t>(request.body.size()));
    for (const std::string& header : request.headers)
        transfer.addHeader(header);
    // A server that ignores "Expect: 100-continue" would delay every larger request.
    transfer.addHeader("Expect:");

    HttpResponse response;
    response.status = transfer.perform(bodyWanted, [&response](std::string_view piece) {
        response.body.append(piece);
        return true;
    });
    response.timings = transfer.timings();
    return response;
}
