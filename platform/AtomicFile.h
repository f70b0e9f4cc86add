#pragma once

#include <stdexcept>
#include <string>

class FileWriteError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// True when the path may be written: permitted for this user and not marked read-only in its
// mode bits (which even the superuser respects here, like a read-only attribute).
bool isWritablePath(const std::string& path);

// Reads the whole file; a missing or unreadable file gives nothing.
bool readWholeFile(const std::string& path, std::string& contents);

// Replaces the file's contents all at once: a temporary file in the same folder, flushed to disk
// and renamed over the original, whose permissions it keeps (new files are private to the user).
// A read-only file or folder fails with FileWriteError and leaves everything as it was.
void replaceFileAtomically(const std::string& path, const std::string& contents);
