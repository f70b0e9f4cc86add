#pragma once

#include <string>
#include <utility>

// One running main window per user and display: a lock on a file in the user's runtime folder.
// The kernel releases it when the process ends, so a crashed copy never blocks the next start.
class SingleInstanceLock {
public:
    // The lock file for a runtime folder ($XDG_RUNTIME_DIR; empty or relative: a folder of this
    // user's own under /tmp, made when missing) and a display's name (empty: the console).
    static std::string lockPathFor(const std::string& runtimeFolder, const std::string& display);

    explicit SingleInstanceLock(std::string path) : path_(std::move(path)) {}
    ~SingleInstanceLock();
    SingleInstanceLock(const SingleInstanceLock&) = delete;
    SingleInstanceLock& operator=(const SingleInstanceLock&) = delete;

    // True when another holder has the lock now. Takes nothing.
    bool heldElsewhere() const;

    // Takes the lock for the life of this object; false when someone else holds it.
    bool acquire();

    const std::string& path() const { return path_; }

private:
    std::string path_;
    int fd_ = -1;
};
