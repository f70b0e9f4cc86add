#pragma once

#include <string>

// One running main window per user and display: a lock on a file in the user's runtime folder.
// The kernel releases it when the process ends, so a crashed copy never blocks the next start.
class SingleInstanceLock {
public:
    SingleInstanceLock() = default;
    ~SingleInstanceLock();
    SingleInstanceLock(const SingleInstanceLock&) = delete;
    SingleInstanceLock& operator=(const SingleInstanceLock&) = delete;

    // True when another holder has the lock now. Takes nothing.
    static bool heldElsewhere();

    // Takes the lock for the life of this object; false when someone else holds it.
    bool acquire();

    static std::string lockPath();

private:
    int fd_ = -1;
};
