#include "platform/SingleInstance.h"

#include "platform/AtomicFile.h"

#include <cctype>
#include <cstdlib>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// The display's name made safe for a file name: ":0" and "wayland-0" both work.
std::string displayTag() {
    const char* display = std::getenv("DISPLAY");
    if (!display || !*display)
        display = std::getenv("WAYLAND_DISPLAY");
    std::string tag = display && *display ? display : "console";
    for (char& c : tag)
        if (!(std::isalnum(static_cast<unsigned char>(c)) || c == '-' || c == '_'))
            c = '_';
    return tag;
}

// A lock file that is not the user's own (a link, another user's file) is replaced by one that is.
int openLockFile() {
    const std::string path = SingleInstanceLock::lockPath();
    const int fd = openOwnFile(path, O_RDWR | O_CREAT);
    if (fd >= 0 || !clearForOwnFile(path))
        return fd;
    return openOwnFile(path, O_RDWR | O_CREAT | O_EXCL);
}

} // namespace

std::string SingleInstanceLock::lockPath() {
    const char* runtime = std::getenv("XDG_RUNTIME_DIR");
    const std::string folder = runtime && runtime[0] == '/'
                                   ? std::string(runtime)
                                   : "/tmp/sentinax-" + std::to_string(::getuid());
    if (!runtime || runtime[0] != '/')
        ::mkdir(folder.c_str(), 0700);
    return folder + "/sentinax-" + displayTag() + ".lock";
}

SingleInstanceLock::~SingleInstanceLock() {
    if (fd_ >= 0)
        ::close(fd_);
}

bool SingleInstanceLock::heldElsewhere() {
    const int fd = openLockFile();
    if (fd < 0)
        return false;
    const bool held = ::flock(fd, LOCK_EX | LOCK_NB) != 0;
    ::close(fd);
    return held;
}

bool SingleInstanceLock::acquire() {
    if (fd_ >= 0)
        return true;
    const int fd = openLockFile();
    if (fd < 0)
        return false;
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        ::close(fd);
        return false;
    }
    fd_ = fd;
    return true;
}
