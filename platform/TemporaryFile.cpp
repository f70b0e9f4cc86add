#include "platform/TemporaryFile.h"

#include "platform/AtomicFile.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

TemporaryFile::TemporaryFile(const std::string& folder, std::string_view prefix)
    : path_(folder + "/" + std::string(prefix) + "XXXXXX"), folder_(folder),
      fd_(::mkostemp(path_.data(), O_CLOEXEC)) {
    if (fd_ < 0)
        throwFileWriteError("Não foi possível criar um arquivo em", folder, errno);
}

TemporaryFile::~TemporaryFile() {
    if (fd_ >= 0)
        ::close(fd_);
    if (!renamed_)
        ::unlink(path_.c_str());
}

void TemporaryFile::commitTo(const std::string& target, mode_t mode) {
    if (::fchmod(fd_, mode) != 0)
        throwFileWriteError("Não foi possível ajustar as permissões de", path_, errno);
    if (::fsync(fd_) != 0)
        throwFileWriteError("Não foi possível gravar no disco", path_, errno);
    // Closed whatever close() answers.
    if (::close(std::exchange(fd_, -1)) != 0)
        throwFileWriteError("Não foi possível fechar", path_, errno);
    if (::rename(path_.c_str(), target.c_str()) != 0)
        throwFileWriteError("Não foi possível substituir", target, errno);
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
        data.remove_prefix(static_cast<size_t>(written));
    }
    return true;
}
