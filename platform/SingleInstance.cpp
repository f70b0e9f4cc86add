#include "platform/SingleInstance.h"

#include "platform/AtomicFile.h"

#include <cctype>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// The display's name made safe for a file name: ":0" and "wayland-0" both work.
std::string displayTag(const std::string& display) {
    std::string tag = display.empty() ? "console" : display;
    for (char& c : tag)
        if (!(std::isalnum(static_cast<unsigned char>(c)) || c == '-' || c == '_'))
            c = '_';
    return tag;
}

// A lock file that is not the user's own (a link, another user's file) is replaced by one that is.
int openLockFile(const std::string& path) {
    const int fd = openOwnFile(path, O_RDWR | O_CREAT);
    if (fd >= 0 || !clearForOwnFile(path))
        return fd;
    return openOwnFile(path, O_RDWR | O_CREAT | O_EXCL);
}

} // namespace

std::string SingleInstanceLock::lockPathFor(const std::string& runtimeFolder,
                                            const std::string& display) {
    const bool usable = !runtimeFolder.empty() && runtimeFolder[0] == '/';
    const std::string folder =
        usable ? runtimeFolder : "/tmp/sentinax-" + std::to_string(::getuid());
    if (!usable)
        ::mkdir(folder.c_str(), 0700);
    return folder + "/sentinax-" + displayTag(display) + ".lock";
}

SingleInstanceLock::~SingleInstanceLock() {
    if (fd_ >= 0)
        ::close(fd_);
}

bool SingleInstanceLock::heldElsewhere() const {
    const int fd = openLockFile(path_);
    if (fd < 0)
        return false;
    const bool held = ::flock(fd, LOCK_EX | LOCK_NB) != 0;
    ::close(fd);
    return held;
}

bool SingleInstanceLock::acquire() {
    if (fd_ >= 0)
        return true;
    const int fd = openLockFile(path_);
    if (fd < 0)
        return false;
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        ::close(fd);
        return false;
    }
    fd_ = fd;
    return true;
}
