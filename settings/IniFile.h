#pragma once

#include <cstddef>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>

class IniWriteError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Something is at the path that cannot be a settings file: not a regular file, or far larger than
// any settings file.
class IniReadError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class IniDocument;

// The settings file: an INI text in Windows-1252 with CR LF line ends. Until load() is called every
// read goes to the file; after it, reads see the bytes it read and this object's own writes. A
// write always rewrites what the file holds then, keeping other writers' keys. A save of several
// keys gathers them first (beginChanges) and replaces the file once. Texts are UTF-8 in the
// program.
class IniFile {
public:
    // A settings file holds a few hundred bytes; a larger one is refused, never truncated.
    static constexpr std::size_t maxFileBytes = std::size_t{1} << 20;

    explicit IniFile(std::string path);
    ~IniFile();
    IniFile(IniFile&&) noexcept;
    IniFile& operator=(IniFile&&) noexcept;

    // Reads the file once for the reads that follow; a missing file reads as empty. Throws
    // IniReadError as read() does.
    void load();

    // Blanks at both ends and one pair of enclosing quotes removed, cut at 2047 characters.
    // A missing file, section or key gives the default; what cannot be a settings file throws
    // IniReadError.
    std::string read(const std::string& section, const std::string& key,
                     const std::string& defaultValue = {}) const;
    // The same, with nothing for a missing file, section or key: a key line with an empty value
    // is there.
    std::optional<std::string> find(const std::string& section, const std::string& key) const;

    // Replaces the key in place, or adds it at the end of its section, or adds the section at the
    // end of the file, creating the file when needed. Every other line is kept byte for byte.
    // The file is replaced atomically, so a crash never leaves it half written.
    // A link is written through: its final target is replaced and the link stays.
    // Throws IniWriteError (read-only file or folder, a character Windows-1252 cannot hold...).
    void write(const std::string& section, const std::string& key, const std::string& value);

    // Removes the key's line; a missing file or key is no failure. Throws IniWriteError when the
    // file cannot be rewritten.
    void remove(const std::string& section, const std::string& key);

    // From here on writes and removals gather in memory, where reads see them, until
    // commitChanges() replaces the file once with all of them: the file holds the whole save or
    // none of it. Dropped uncommitted (a failure on the way), the changes are lost and the file
    // stays as it was. Throws IniWriteError when the file cannot be read for rewriting.
    void beginChanges();
    // Writes what was gathered, if anything; throws IniWriteError as write() does.
    void commitChanges();
    // Forgets what was gathered: the file and the reads stay as they were.
    void dropChanges();

    const std::string& path() const { return path_; }

private:
    struct Changes;

    void keep(std::string bytes);

    std::string path_;
    std::unique_ptr<Changes> changes_;
    // What load() read, then what this object wrote; nothing held before load().
    std::optional<std::optional<std::string>> held_;
};
