#include "platform/HttpDownload.h"

#include "platform/CurlTransfer.h"
#include "platform/HttpError.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <strings.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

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

HttpError fileError(const std::string& action, const std::string& path) {
    const int error = errno;
    return HttpError(HttpFailure::LocalFile, action + " " + path + ": " + std::strerror(error));
}

bool writeAll(int fd, std::string_view data) {
    while (!data.empty()) {
        const ssize_t written = ::write(fd, data.data(), data.size());
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0)
            return false;
        data.remove_prefix(static_cast<size_t>(written));
    }
    return true;
}

// The temporary file beside the target; removed unless it has been renamed onto the target.
class TemporaryFile {
public:
    explicit TemporaryFile(const std::string& targetPath) {
        const auto slash = targetPath.rfind('/');
        const std::string name =
            slash == std::string::npos ? targetPath : targetPath.substr(slash + 1);
        path_ = folderOf(targetPath) + "/." + name + ".XXXXXX";
        std::vector<char> pattern(path_.begin(), path_.end());
        pattern.push_back('\0');
        fd_ = ::mkostemp(pattern.data(), O_CLOEXEC);
        if (fd_ < 0) {
            path_.clear();
            throw fileError("cannot create a file in", folderOf(targetPath));
        }
        path_ = pattern.data();
    }
    ~TemporaryFile() {
        if (fd_ >= 0)
            ::close(fd_);
        if (!path_.empty())
            ::unlink(path_.c_str());
    }
    TemporaryFile(const TemporaryFile&) = delete;
    TemporaryFile& operator=(const TemporaryFile&) = delete;

    int fd() const { return fd_; }

    void commitTo(const std::string& targetPath) {
        if (::fchmod(fd_, 0644) != 0 || ::fsync(fd_) != 0)
            throw fileError("cannot write", path_);
        const int fd = fd_;
        fd_ = -1;
        if (::close(fd) != 0)
            throw fileError("cannot write", path_);
        if (::rename(path_.c_str(), targetPath.c_str()) != 0)
            throw fileError("cannot replace", targetPath);
        path_.clear();
        syncFolder(folderOf(targetPath));
    }

private:
    // Makes the rename itself durable; a folder that cannot be opened only loses that.
    static void syncFolder(const std::string& folder) {
        const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        if (fd >= 0) {
            ::fsync(fd);
            ::close(fd);
        }
    }

    std::string path_;
    int fd_ = -1;
};

} // namespace

void downloadToFile(const std::string& url, const std::string& targetPath,
                    const HttpLimits& limits) {
    if (!isHttpAddress(url))
        throw HttpError(HttpFailure::BadUrl, "not an http or https address: " + url);

    TemporaryFile temporary(targetPath);
    CurlTransfer transfer(url, limits);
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
    temporary.commitTo(targetPath);
}
