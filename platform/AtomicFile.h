#pragma once

#include <cstddef>
#include <stdexcept>
#include <string>
#include <sys/types.h>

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
    NotOwn,     // a link, or a file another user owns or may read
    Failed,
};

// Reads the whole file when it is a regular file of at most maxBytes.
FileRead readRegularFile(const std::string& path, std::size_t maxBytes, std::string& contents);

// The files the program creates in its own folders (the key, the lock, the logo) count only when
// they are the user's own: a regular file reached without a link, owned by the effective user,
// with no access for group or others. Anything else there may have been planted to be read or
// written through.
bool isOwnFile(int fd);
// Opens the path without following a link; -1 when that fails or what is there is not the user's
// own file (errno EPERM).
int openOwnFile(const std::string& path, int flags, mode_t createMode = 0600);
// Reads the whole file as readRegularFile does, when it is the user's own.
FileRead readOwnFile(const std::string& path, std::size_t maxBytes, std::string& contents);
// Removes whatever is at the path unless it is the user's own file, so that one of the user's own
// can take its place; a folder stays. False when something that is not the user's own file is
// still there.
bool clearForOwnFile(const std::string& path);

// Replaces the file's contents all at once: a temporary file in the same folder, flushed to disk
// and renamed over the original, whose owner, group and permissions it keeps (new files are
// private to the user); a writer who may not keep the owner and group fails.
// A link is followed to its final target, which is replaced beside itself; the link stays.
// Temporaries that killed writers left there an hour or more ago are removed first.
// A read-only file or folder, or something other than a regular file, fails with FileWriteError
// and leaves everything as it was.
void replaceFileAtomically(const std::string& path, const std::string& contents);
