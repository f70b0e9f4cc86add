#include "platform/AtomicFile.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <sys/stat.h>
#include <unistd.h>

namespace {

std::string folderOf(const std::string& path) {
    const std::string folder = std::filesystem::path(path).parent_path().string();
    return folder.empty() ? "." : folder;
}

[[noreturn]] void fail(const std::string& what, const std::string& path, int error) {
    throw FileWriteError(what + " " + path + ": " + std::strerror(error));
}

void writeAll(int fd, const std::string& contents, const std::string& path) {
    size_t written = 0;
    while (written < contents.size()) {
        const ssize_t n = ::write(fd, contents.data() + written, contents.size() - written);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            fail("Não foi possível escrever", path, errno);
        written += static_cast<size_t>(n);
    }
}

} // namespace

bool isWritablePath(const std::string& path) {
    struct stat info {};
    if (::stat(path.c_str(), &info) != 0)
        return false;
    return ::access(path.c_str(), W_OK) == 0 && (info.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) != 0;
}

bool readWholeFile(const std::string& path, std::string& contents) {
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return false;
    std::ostringstream buffer;
    buffer << in.rdbuf();
    contents = buffer.str();
    return true;
}

void replaceFileAtomically(const std::string& path, const std::string& contents) {
    const std::string folder = folderOf(path);
    struct stat existing {};
    const bool exists = ::stat(path.c_str(), &existing) == 0;
    if (exists && !isWritablePath(path))
        fail("Arquivo somente leitura:", path, EACCES);
    if (!isWritablePath(folder))
        fail("Pasta sem permissão de escrita:", folder, EACCES);

    std::string temporary = folder + "/.sentinax-XXXXXX";
    const int fd = ::mkstemp(temporary.data());
    if (fd < 0)
        fail("Não foi possível criar um arquivo em", folder, errno);
    try {
        writeAll(fd, contents, temporary);
        if (::fchmod(fd, exists ? (existing.st_mode & 07777) : (S_IRUSR | S_IWUSR)) != 0)
            fail("Não foi possível ajustar as permissões de", temporary, errno);
        if (::fsync(fd) != 0)
            fail("Não foi possível gravar no disco", temporary, errno);
        if (::close(fd) != 0)
            fail("Não foi possível fechar", temporary, errno);
    } catch (...) {
        ::close(fd);
        ::unlink(temporary.c_str());
        throw;
    }
    if (::rename(temporary.c_str(), path.c_str()) != 0) {
        const int error = errno;
        ::unlink(temporary.c_str());
        fail("Não foi possível substituir", path, error);
    }
    // The rename itself must reach the disk too.
    const int folderFd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY);
    if (folderFd >= 0) {
        ::fsync(folderFd);
        ::close(folderFd);
    }
}
