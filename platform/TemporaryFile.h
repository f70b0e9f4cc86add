#pragma once

#include <string>
#include <string_view>
#include <sys/types.h>

// A temporary file beside a target, so that the target is replaced all at once: written, flushed
// to disk and renamed over it. Removed again unless it has taken the target's place.
class TemporaryFile {
public:
    enum class Naming {
        // prefix + six random characters from the start
        Named,
        // no name until commitTo, so that nothing is left if the process dies before; Named where
        // the file system cannot do that
        NamedAtCommit,
    };
    // Creates the file in the folder; throws FileWriteError.
    TemporaryFile(const std::string& folder, std::string_view prefix,
                  Naming naming = Naming::Named);
    ~TemporaryFile();
    TemporaryFile(const TemporaryFile&) = delete;
    TemporaryFile& operator=(const TemporaryFile&) = delete;

    int fd() const { return fd_; }

    // Gives the file its permissions, flushes and closes it and renames it over the target, a path
    // in the same folder; then flushes the folder, so that the rename itself reaches the disk.
    // Throws FileWriteError, leaving the target as it was.
    void commitTo(const std::string& target, mode_t mode);

private:
    // Gives an unnamed file the name prefix_ + six random characters.
    void linkIntoFolder();

    std::string prefix_;
    std::string path_;
    std::string folder_;
    int fd_ = -1;
    bool renamed_ = false;
};

// Writes all of data, resuming after interruptions; false when the file takes no more.
bool writeAll(int fd, std::string_view data);
