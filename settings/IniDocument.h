#pragma once

#include <optional>
#include <string>
#include <vector>

// The lines of a settings file as read from disk, with what is needed to write them back
// unchanged: each line's original bytes and line end.
class IniDocument {
public:
    static IniDocument parse(const std::string& fileBytes);

    // The key's value as readers see it, read straight from the file's bytes: stops at the key and
    // keeps no lines.
    static std::optional<std::string> find(const std::string& fileBytes, const std::string& section,
                                           const std::string& key);

    void set(const std::string& section, const std::string& key, const std::string& value);
    // Returns false when there was no such key.
    bool erase(const std::string& section, const std::string& key);

    std::string serialize() const;

private:
    struct Line {
        std::string text; // UTF-8
        std::string raw;  // bytes on disk, without the line end; empty when the line is new
        std::string eol;
        bool rewritten = false;
    };

    struct Range {
        size_t header;
        size_t end; // one past the section's last line
    };

    std::optional<Range> findSection(const std::string& section) const;
    std::optional<size_t> findKey(const Range& range, const std::string& key) const;
    void insertLine(size_t at, const std::string& text);

    std::vector<Line> lines_;
    bool fromUtf8WithBom_ = false;
};
