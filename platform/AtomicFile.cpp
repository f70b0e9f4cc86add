#include "platform/AtomicFile.h"

#include "platform/StaleTemporaries.h"
#include "platform/TemporaryFile.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace {

constexpr std::string_view temporaryPrefix = ".sentinax-";
// As the kernel allows when it resolves a path.
constexpr int maxLinks = 40;

std::string folderOf(const std::string& path) {
    const std::string folder = std::filesystem::path(path).parent_path().string();
    return folder.empty() ? "." : folder;
}

// Where a write through the path lands: the final target of its links, which may not exist yet.
std::string finalTarget(const std::string& path) {
    std::filesystem::path current = path;
    for (int links = 0; links < maxLinks; ++links) {
        std::error_code error;
        if (!std::filesystem::is_symlink(current, error))
            return current.string();
        const std::filesystem::path target = std::filesystem::read_symlink(current, error);
        if (error)
            throwFileWriteError("Não foi possível seguir o link", current.string(), error.value());
        current = target.is_absolute() ? target : current.parent_path() / target;
    }
    throwFileWriteError("Links demais em", path, ELOOP);
}

} // namespace

void throwFileWriteError(const std::string& what, const std::string& path, int error) {
    throw FileWriteError(what + " " + path + ": " + std::strerror(error));
}

bool isWritablePath(const std::string& path) {
    struct stat info {};
    if (::stat(path.c_str(), &info) != 0)
        return false;
    return ::access(path.c_str(), W_OK) == 0 && (info.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) != 0;
}

namespace {

// Reads what the descriptor holds, up to maxBytes; closes it.
FileRead readAndClose(int fd, std::size_t maxBytes, std::string& contents) {
    FileRead result = FileRead::Done;
    std::string bytes;
    char buffer[65536];
    while (result == FileRead::Done) {
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            result = FileRead::Failed;
        else if (n == 0)
            break;
        else if (bytes.size() + static_cast<std::size_t>(n) > maxBytes)
            result = FileRead::TooLarge;
        else
            bytes.append(buffer, static_cast<std::size_t>(n));
    }
    ::close(fd);
    if (result == FileRead::Done)
        contents = std::move(bytes);
    return result;
}

} // namespace

FileRead readRegularFile(const std::string& path, std::size_t maxBytes, std::string& contents) {
    // Looked at before opening: opening a pipe or a device could block or act on it.
    struct stat info {};
    if (::stat(path.c_str(), &info) != 0)
        return FileRead::CannotOpen;
    if (!S_ISREG(info.st_mode))
        return FileRead::NotRegular;
    if (static_cast<std::size_t>(info.st_size) > maxBytes)
        return FileRead::TooLarge;
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return FileRead::CannotOpen;
    // The path may have changed between the look and the open.
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        ::close(fd);
        return FileRead::NotRegular;
    }
    return readAndClose(fd, maxBytes, contents);
}

bool isOwnFile(int fd) {
    struct stat info {};
    return ::fstat(fd, &info) == 0 && S_ISREG(info.st_mode) && info.st_uid == ::geteuid() &&
           (info.st_mode & (S_IRWXG | S_IRWXO)) == 0;
}

int openOwnFile(const std::string& path, int flags, mode_t createMode) {
    // Non-blocking, so that a pipe put there is never waited on.
    const int fd = ::open(path.c_str(), flags | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, createMode);
    if (fd < 0)
        return -1;
    if (!isOwnFile(fd)) {
        ::close(fd);
        errno = EPERM;
        return -1;
    }
    return fd;
}

FileRead readOwnFile(const std::string& path, std::size_t maxBytes, std::string& contents) {
    const int fd = openOwnFile(path, O_RDONLY);
    if (fd < 0)
        return errno == EPERM || errno == ELOOP ? FileRead::NotOwn : FileRead::CannotOpen;
    return readAndClose(fd, maxBytes, contents);
}

bool clearForOwnFile(const std::string& path) {
    struct stat info {};
    if (::lstat(path.c_str(), &info) != 0)
        return errno == ENOENT;
    if (S_ISDIR(info.st_mode))
        return false;
    const int fd = openOwnFile(path, O_RDONLY);
    if (fd >= 0) {
        ::close(fd);
        return true;
    }
    return ::unlink(path.c_str()) == 0 || errno == ENOENT;
}

void replaceFileAtomically(const std::string& path, const std::string& contents) {
    const std::string target = finalTarget(path);
    const std::string folder = folderOf(target);
    struct stat existing {};
    const bool exists = ::stat(target.c_str(), &existing) == 0;
    if (exists && !S_ISREG(existing.st_mode))
        throwFileWriteError("Não é um arquivo comum:", target, EINVAL);
    if (exists && !isWritablePath(target))
        throwFileWriteError("Arquivo somente leitura:", target, EACCES);
    if (!isWritablePath(folder))
        throwFileWriteError("Pasta sem permissão de escrita:", folder, EACCES);

    removeStaleTemporaries(folder, temporaryPrefix);
    TemporaryFile temporary(folder, temporaryPrefix);
    if (!writeAll(temporary.fd(), contents))
        throwFileWriteError("Não foi possível escrever", target, errno);
    // The replacement keeps the file's owner and group (root saving a user's file, a file reached
    // through a link); a writer who may not give them refuses rather than take the file over.
    if (exists && ::fchown(temporary.fd(), existing.st_uid, existing.st_gid) != 0)
        throwFileWriteError("Não foi possível manter o dono de", target, errno);
    temporary.commitTo(target, exists ? (existing.st_mode & 07777) : (S_IRUSR | S_IWUSR));
}
