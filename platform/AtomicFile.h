#pragma once

#include <cstddef>
#include <stdexcept>
#include <string>

class FileWriteError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Throws FileWriteError: what was done to the path, and why it failed (an errno value).
[[noreturn]] void throwFileWriteError(const std::string& what, const std::string& path, int error);

// True when the path may be written: permitted for this user and not marked read-only in its
// mode bits (which even the superuser respects here, like a read-only attribute).
bool isWritablePath(const std::string& path);

enum class FileRead {
    Done,
    CannotOpen, // nothing there, or not for this user
    NotRegular, // a folder, pipe, device...: never opened, so nothing can block
    TooLarge,   // more than the given size
    Failed,
};

// Reads the whole file when it is a regular file of at most maxBytes.
FileRead readRegularFile(const std::string& path, std::size_t maxBytes, std::string& contents);

// Replaces the file's contents all at once: a temporary file in the same folder, flushed to disk
// and renamed over the original, whose permissions it keeps (new files are private to the user).
// A link is followed to its final target, which is replaced beside itself; the link stays.
// Temporaries that killed writers left there an hour or more ago are removed first.
// A read-only file or folder, or something other than a regular file, fails with FileWriteError
// and leaves everything as it was.
void replaceFileAtomically(const std::string& path, const std::string& contents);
