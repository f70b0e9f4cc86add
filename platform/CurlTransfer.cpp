/*
 * Performs one HTTP request with libcurl and turns the outcome into a status code or an HttpError.
 * The constructor takes the thread's handle and sets its options, addHeader and setProgress add to
 * them, and perform then blocks while libcurl calls onBody and onProgress on this object. When a
 * callback refuses to go on, libcurl reports only a general error, so onBody leaves its reason in
 * stop_ for perform to read. Because the handle belongs to the thread, a second transfer begun
 * there before the first has ended would reset the first one's options.
 */
#include "platform/CurlTransfer.h"

#include "platform/HttpError.h"
#include "platform/SystemProxy.h"

#include <algorithm>
#include <memory>
#include <mutex>

namespace {

// Global initialisation runs once for the process, before the first handle exists; each thread
// then makes its own handle, since an easy handle must not be used by two threads at once.
CURL* threadHandle() {
    static std::once_flag initialised;
    std::call_once(initialised, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
    // Reset keeps the handle's live connections, which is what makes keep-alive work across
    // the fresh proxies each call creates.
    thread_local std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> handle(curl_easy_init(),
                                                                            curl_easy_cleanup);
    if (!handle)
        throw HttpError(HttpFailure::Connection, "libcurl could not be initialised");
    // Clears whatever options the thread's previous transfer set, so the constructor starts from
    // libcurl's defaults.
    curl_easy_reset(handle.get());
    return handle.get();
}

} // namespace

CurlTransfer::CurlTransfer(const std::string& url, const HttpLimits& limits)
    : curl_(threadHandle()), url_(url), maxBodyBytes_(limits.maxBodyBytes),
      cancelled_(limits.cancelled) {
    const std::string proxy = systemProxyFor(url);
    curl_easy_setopt(curl_, CURLOPT_URL, url.c_str());
    // An empty proxy also stops libcurl from reading the proxy variables itself.
    curl_easy_setopt(curl_, CURLOPT_PROXY, proxy.c_str());
    curl_easy_setopt(curl_, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(curl_, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(curl_, CURLOPT_SSL_VERIFYHOST, 2L);
    // Keeps libcurl from using signals for its time-outs, which is needed where several threads
    // run transfers.
    curl_easy_setopt(curl_, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(curl_, CURLOPT_USERAGENT, "Sentinax/" SENTINAX_VERSION);
    curl_easy_setopt(curl_, CURLOPT_CONNECTTIMEOUT_MS,
                     static_cast<long>(limits.connectTimeout.count()));
    curl_easy_setopt(curl_, CURLOPT_TIMEOUT_MS, static_cast<long>(limits.deadline.count()));
    // The next two options work together: a transfer that stays below this speed for the stall
    // time, given in whole seconds, ends as CURLE_OPERATION_TIMEDOUT, as the overall deadline
    // does.
    curl_easy_setopt(curl_, CURLOPT_LOW_SPEED_LIMIT, limits.minBytesPerSecond);
    curl_easy_setopt(curl_, CURLOPT_LOW_SPEED_TIME, static_cast<long>(limits.stallTimeout.count()));
    // This limit acts on the length the server announces; onBody counts the bytes that really
    // arrive, which also covers responses that announce none.
    curl_easy_setopt(curl_, CURLOPT_MAXFILESIZE_LARGE,
                     static_cast<curl_off_t>(limits.maxBodyBytes));
    // libcurl writes its message straight into this object's array, so the array has to live as
    // long as the handle points to it.
    curl_easy_setopt(curl_, CURLOPT_ERRORBUFFER, error_);
    // libcurl asks at least about once a second, also while nothing moves.
    curl_easy_setopt(curl_, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(curl_, CURLOPT_XFERINFOFUNCTION, &CurlTransfer::onProgress);
    curl_easy_setopt(curl_, CURLOPT_XFERINFODATA, this);
    curl_easy_setopt(curl_, CURLOPT_WRITEFUNCTION, &CurlTransfer::onBody);
    curl_easy_setopt(curl_, CURLOPT_WRITEDATA, this);
    addHeader("Cache-Control: no-cache");
    addHeader("Pragma: no-cache");
}

CurlTransfer::~CurlTransfer() {
    // The handle outlives this transfer; it must not keep pointers into it.
    curl_easy_setopt(curl_, CURLOPT_HTTPHEADER, nullptr);
    curl_easy_setopt(curl_, CURLOPT_ERRORBUFFER, nullptr);
    curl_easy_setopt(curl_, CURLOPT_XFERINFODATA, nullptr);
    curl_slist_free_all(headers_);
}

void CurlTransfer::addHeader(const std::string& line) {
    // curl_slist_append returns null on failure and leaves the old list intact, so headers_ is
    // replaced only on success and the destructor can still free it.
    if (curl_slist* extended = curl_slist_append(headers_, line.c_str()))
        headers_ = extended;
    else
        throw HttpError(HttpFailure::Connection, "out of memory for request headers");
}

int CurlTransfer::onProgress(void* self, curl_off_t total, curl_off_t received, curl_off_t,
                             curl_off_t) {
    const auto& transfer = *static_cast<const CurlTransfer*>(self);
    // Cancellation is looked at before the progress callback. Any nonzero return makes libcurl
    // abort, which perform reports as HttpFailure::Connection.
    if (transfer.cancelled_ && transfer.cancelled_->load())
        return 1;
    // Without a callback the transfer goes on; negative counts are raised to 0 before the cast,
    // which would otherwise make them huge.
    const bool goOn =
        !transfer.progress_ ||
        (*transfer.progress_)(static_cast<std::uint64_t>(std::max<curl_off_t>(received, 0)),
                              static_cast<std::uint64_t>(std::max<curl_off_t>(total, 0)));
    return goOn ? 0 : 1;
}

long CurlTransfer::status() const {
    // Stays 0 when no response has arrived.
    long code = 0;
    curl_easy_getinfo(curl_, CURLINFO_RESPONSE_CODE, &code);
    return code;
}

HttpTimings CurlTransfer::timings() const {
    const auto since = [this](CURLINFO info) {
        curl_off_t micros = 0;
        curl_easy_getinfo(curl_, info, &micros);
        return std::chrono::microseconds(micros);
    };
    // libcurl counts each of these from the start of the transfer, not from the previous step, so
    // a step's own duration is a difference of two values. The order must match the fields of
    // HttpTimings. The APPCONNECT time is 0 when there was no TLS handshake.
    return {since(CURLINFO_NAMELOOKUP_TIME_T), since(CURLINFO_CONNECT_TIME_T),
            since(CURLINFO_APPCONNECT_TIME_T), since(CURLINFO_STARTTRANSFER_TIME_T),
            since(CURLINFO_TOTAL_TIME_T)};
}

bool CurlTransfer::wanted(long code) const {
    // An empty function accepts the body of every status.
    return !*acceptsBody_ || (*acceptsBody_)(code);
}

size_t CurlTransfer::onBody(char* data, size_t size, size_t count, void* self) {
    auto& transfer = *static_cast<CurlTransfer*>(self);
    const size_t length = size * count;
    // Asked once, at the first piece, when the headers are in and the status is known. A response
    // without a body never gets here.
    if (!transfer.statusChecked_) {
        transfer.statusChecked_ = true;
        if (!transfer.wanted(transfer.status())) {
            transfer.stop_ = Stop::BodyUnwanted;
            return CURL_WRITEFUNC_ERROR;
        }
    }
    // Subtracting keeps the sum from overflowing, and received_ never passes the cap, so the
    // difference cannot wrap. With a cap of 100 and 90 received, a piece of 10 passes and one of
    // 11 stops the transfer before the sink sees it.
    if (length > transfer.maxBodyBytes_ - transfer.received_) {
        transfer.stop_ = Stop::TooLarge;
        return CURL_WRITEFUNC_ERROR;
    }
    transfer.received_ += length;
    if (!(*transfer.sink_)(std::string_view(data, length))) {
        transfer.stop_ = Stop::SinkFailed;
        return CURL_WRITEFUNC_ERROR;
    }
    return length;
}

long CurlTransfer::perform(const AcceptsBody& acceptsBody, const BodySink& sink) {
    // Only the addresses are kept, which is enough because both callbacks are used within this
    // call.
    acceptsBody_ = &acceptsBody;
    sink_ = &sink;
    // Set here rather than in addHeader, because the list is complete only now.
    curl_easy_setopt(curl_, CURLOPT_HTTPHEADER, headers_);
    const CURLcode result = curl_easy_perform(curl_);
    // The buffer stays empty when libcurl has nothing specific to say; the general text for the
    // code stands in.
    const std::string detail = error_[0] ? std::string(error_) : curl_easy_strerror(result);

    switch (result) {
    case CURLE_OK:
        return status();
    case CURLE_WRITE_ERROR:
        // Stopping at an unwanted body is a normal end: the caller gets the status, and the sink
        // has received nothing.
        if (stop_ == Stop::BodyUnwanted)
            return status();
        if (stop_ == Stop::TooLarge)
            break;
        if (stop_ == Stop::SinkFailed)
            throw HttpError(HttpFailure::LocalFile, "could not store the body of " + url_);
        // No reason in stop_ means that the write error did not come from onBody.
        throw HttpError(HttpFailure::Connection, detail);
    case CURLE_FILESIZE_EXCEEDED:
        // The announced length is checked before the body, even when the body is not wanted.
        if (!wanted(status()))
            return status();
        break;
    case CURLE_OPERATION_TIMEDOUT:
        throw HttpError(HttpFailure::Timeout, detail);
    case CURLE_UNSUPPORTED_PROTOCOL:
    case CURLE_URL_MALFORMAT:
        throw HttpError(HttpFailure::BadUrl, detail + ": " + url_);
    default:
        throw HttpError(HttpFailure::Connection, detail);
    }
    // Reached by both size checks: the announced length and the count in onBody.
    throw HttpError(HttpFailure::TooLarge,
                    "the response exceeds " + std::to_string(maxBodyBytes_) + " bytes");
}
