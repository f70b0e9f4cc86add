#pragma once

#include <optional>
#include <string>
#include <string_view>

// The small grammar of the settings file, shared by reading and writing.
namespace ini {

std::string_view trimBlanks(std::string_view text);
bool equalIgnoringCase(std::string_view a, std::string_view b);

// "[Name]" gives "Name"; any other line gives nothing.
std::optional<std::string_view> sectionName(std::string_view line);

struct Entry {
    std::string_view key;
    std::string_view value; // everything after the first '=', untouched
};
// "key=value" gives the entry; blank lines, comments and lines without '=' give nothing.
std::optional<Entry> entry(std::string_view line);

// The value as readers see it: trimmed, one pair of enclosing quotes removed, at most
// 2047 characters.
std::string readerValue(std::string_view rawValue);

} // namespace ini
