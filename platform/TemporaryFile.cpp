/*
 * Writes a file under a temporary name, or none, and puts it in the target's place with a rename.
 * An empty path_ means the file has no name yet; commitTo then links it into the folder first. The
 * destructor removes whatever name was not renamed away.
 */
#include "platform/TemporaryFile.h"

#include "platform/AtomicFile.h"

#include <cerrno>
#include <fcntl.h>
#include <random>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace {

// Draws from letters and digits only, the same set that removeStaleTemporaries accepts, so
// leftovers with these names can be recognised.
std::string randomSuffix() {
    static constexpr std::string_view letters =
        "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    std::random_device source;
    std::uniform_int_distribution<std::size_t> pick(0, letters.size() - 1);
    std::string suffix(6, ' ');
    for (char& letter : suffix)
        letter = letters[pick(source)];
    return suffix;
}

// The file systems that cannot make an unnamed file say so with one of these.
bool unnamedUnsupported(int error) {
    return error == EOPNOTSUPP || error == EISDIR || error == EINVAL;
}

} // namespace

TemporaryFile::TemporaryFile(const std::string& folder, std::string_view prefix, Naming naming)
    : prefix_(prefix), folder_(folder) {
    if (naming == Naming::NamedAtCommit) {
        fd_ = ::open(folder.c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0600);
        if (fd_ >= 0)
            return;
        if (!unnamedUnsupported(errno))
            throwFileWriteError("Não foi possível criar um arquivo em", folder, errno);
    }
    // mkostemp replaces the six X characters in place, so path_ ends up holding the real name.
    path_ = folder + "/" + prefix_ + "XXXXXX";
    fd_ = ::mkostemp(path_.data(), O_CLOEXEC);
    if (fd_ < 0)
        throwFileWriteError("Não foi possível criar um arquivo em", folder, errno);
}

TemporaryFile::~TemporaryFile() {
    if (fd_ >= 0)
        ::close(fd_);
    // A file that never got a name needs no unlink: the kernel frees it once its last descriptor
    // closes.
    if (!renamed_ && !path_.empty())
        ::unlink(path_.c_str());
}

void TemporaryFile::linkIntoFolder() {
    const std::string self = "/proc/self/fd/" + std::to_string(fd_);
    for (int attempt = 0; attempt < 100; ++attempt) {
        std::string path = folder_ + "/" + prefix_ + randomSuffix();
        // Following the /proc link reaches the open file itself, which has no path of its own to
        // link from.
        if (::linkat(AT_FDCWD, self.c_str(), AT_FDCWD, path.c_str(), AT_SYMLINK_FOLLOW) == 0) {
            path_ = std::move(path);
            return;
        }
        // Only a name already taken is worth another draw; other errors would most likely repeat.
        if (errno != EEXIST)
            throwFileWriteError("Não foi possível criar um arquivo em", folder_, errno);
    }
    throwFileWriteError("Não foi possível criar um arquivo em", folder_, EEXIST);
}

void TemporaryFile::commitTo(const std::string& target, mode_t mode) {
    const std::string& where = path_.empty() ? folder_ : path_;
    if (::fchmod(fd_, mode) != 0)
        throwFileWriteError("Não foi possível ajustar as permissões de", where, errno);
    // The data must reach the disk before the rename, or a crash could leave the target's name on
    // an incomplete file.
    if (::fsync(fd_) != 0)
        throwFileWriteError("Não foi possível gravar no disco", where, errno);
    // Linked only after the flush, so the name never shows a half-written file.
    if (path_.empty())
        linkIntoFolder();
    // Closed whatever close() answers.
    if (::close(std::exchange(fd_, -1)) != 0)
        throwFileWriteError("Não foi possível fechar", path_, errno);
    if (::rename(path_.c_str(), target.c_str()) != 0)
        throwFileWriteError("Não foi possível substituir", target, errno);
    // The temporary name is gone now, so the destructor must not unlink it.
    renamed_ = true;
    // A folder that cannot be opened only loses the rename's durability.
    const int folderFd = ::open(folder_.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folderFd >= 0) {
        ::fsync(folderFd);
        ::close(folderFd);
    }
}

bool writeAll(int fd, std::string_view data) {
    while (!data.empty()) {
        const ssize_t written = ::write(fd, data.data(), data.size());
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0)
            return false;
        // A write may take only part: 4 of 10 bytes leaves 6 for the next round.
        data.remove_prefix(static_cast<size_t>(written));
    }
    return true;
}
