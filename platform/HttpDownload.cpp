#include "platform/HttpDownload.h"

#include "platform/AtomicFile.h"
#include "platform/CurlTransfer.h"
#include "platform/HttpError.h"
#include "platform/TemporaryFile.h"

#include <strings.h>

namespace {

bool isHttpAddress(const std::string& url) {
    return strncasecmp(url.c_str(), "http://", 7) == 0 ||
           strncasecmp(url.c_str(), "https://", 8) == 0;
}

std::string folderOf(const std::string& path) {
    const auto slash = path.rfind('/');
    if (slash == std::string::npos)
        return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

// The name of a download's temporary file in the target's folder.
std::string temporaryPrefix(const std::string& targetPath) {
    const auto slash = targetPath.rfind('/');
    return "." + (slash == std::string::npos ? targetPath : targetPath.substr(slash + 1)) + ".";
}

// The body of url into the temporary file; the file is complete when this returns.
void download(const std::string& url, TemporaryFile& temporary, const HttpLimits& limits,
              const CurlTransfer::Progress& progress) {
    CurlTransfer transfer(url, limits);
    if (progress)
        transfer.setProgress(progress);
    curl_easy_setopt(transfer.handle(), CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(transfer.handle(), CURLOPT_MAXREDIRS, 10L);
    curl_easy_setopt(transfer.handle(), CURLOPT_REDIR_PROTOCOLS_STR, "http,https");

    const auto succeeded = [](long status) { return status < 400; };
    const long status = transfer.perform(succeeded, [&temporary](std::string_view piece) {
        return writeAll(temporary.fd(), piece);
    });
    if (!succeeded(status))
        throw HttpError(HttpFailure::Status,
                        "HTTP status " + std::to_string(status) + " for " + url);
}

} // namespace

void downloadToFile(const std::string& url, const std::string& targetPath, const HttpLimits& limits,
                    const CurlTransfer::Progress& progress) {
    if (!isHttpAddress(url))
        throw HttpError(HttpFailure::BadUrl, "not an http or https address: " + url);

    try {
        // An end the program cannot clean up after (a crash, a kill) leaves no partial file.
        TemporaryFile temporary(folderOf(targetPath), temporaryPrefix(targetPath),
                                TemporaryFile::Naming::NamedAtCommit);
        download(url, temporary, limits, progress);
        // Private to the user, like every file the program keeps: only such a file is read back.
        temporary.commitTo(targetPath, 0600);
    } catch (const FileWriteError& error) {
        throw HttpError(HttpFailure::LocalFile, error.what());
    }
}
