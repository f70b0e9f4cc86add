#include "settings/IniDocument.h"

#include "settings/IniSyntax.h"
#include "settings/Windows1252.h"

namespace {

constexpr std::string_view utf8Bom = "\xEF\xBB\xBF";
constexpr const char* crlf = "\r\n";

// A run of marks (an editor that added its own to a file that had one) counts as one: the file is
// written back without any, so a mark kept in the first line would turn into the file's mark on
// the next write and change what that line means.
bool removeBom(std::string_view& bytes) {
    if (bytes.substr(0, utf8Bom.size()) != utf8Bom)
        return false;
    while (bytes.substr(0, utf8Bom.size()) == utf8Bom)
        bytes.remove_prefix(utf8Bom.size());
    return true;
}

// Calls visit(line, line end) for each line, while it returns true. A line ends with CR LF, LF or
// CR; the last one may have no end.
template <typename Visit> void forEachLine(std::string_view bytes, Visit visit) {
    size_t start = 0;
    while (start < bytes.size()) {
        size_t end = bytes.find_first_of("\r\n", start);
        size_t eolLength = 0;
        if (end == std::string_view::npos)
            end = bytes.size();
        else
            eolLength = bytes.compare(end, 2, "\r\n") == 0 ? 2 : 1;
        if (!visit(bytes.substr(start, end - start), bytes.substr(end, eolLength)))
            return;
        start = end + eolLength;
    }
}

// Behind a byte-order mark, a line that is not UTF-8 that Windows-1252 can hold is taken as the
// Windows-1252 bytes an editor left there: it reads as such and, as the file is written back in
// Windows-1252, stays byte for byte.
std::string decodeLine(std::string_view raw, bool fromUtf8WithBom) {
    std::string line(raw);
    if (fromUtf8WithBom && representableInWindows1252(line))
        return line;
    return windows1252ToUtf8(line);
}

} // namespace

IniDocument IniDocument::parse(const std::string& fileBytes) {
    IniDocument document;
    std::string_view bytes = fileBytes;
    document.fromUtf8WithBom_ = removeBom(bytes);
    forEachLine(bytes, [&](std::string_view raw, std::string_view eol) {
        document.lines_.push_back(
            Line{decodeLine(raw, document.fromUtf8WithBom_), std::string(raw), std::string(eol)});
        return true;
    });
    return document;
}

std::optional<std::string> IniDocument::find(const std::string& fileBytes,
                                             const std::string& section, const std::string& key) {
    std::string_view bytes = fileBytes;
    const bool fromUtf8WithBom = removeBom(bytes);
    bool inSection = false;
    std::optional<std::string> value;
    forEachLine(bytes, [&](std::string_view raw, std::string_view) {
        const std::string text = decodeLine(raw, fromUtf8WithBom);
        if (const auto name = ini::sectionName(text)) {
            // Only the first section of that name counts.
            if (inSection)
                return false;
            inSection = ini::equalIgnoringCase(*name, section);
            return true;
        }
        const auto entry = inSection ? ini::entry(text) : std::nullopt;
        if (entry && ini::equalIgnoringCase(entry->key, key)) {
            value = ini::readerValue(entry->value);
            return false;
        }
        return true;
    });
    return value;
}

std::optional<IniDocument::Range> IniDocument::findSection(const std::string& section) const {
    for (size_t i = 0; i < lines_.size(); ++i) {
        const auto name = ini::sectionName(lines_[i].text);
        if (!name || !ini::equalIgnoringCase(*name, section))
            continue;
        size_t end = i + 1;
        while (end < lines_.size() && !ini::sectionName(lines_[end].text))
            ++end;
        return Range{i, end};
    }
    return std::nullopt;
}

std::optional<size_t> IniDocument::findKey(const Range& range, const std::string& key) const {
    for (size_t i = range.header + 1; i < range.end; ++i) {
        const auto found = ini::entry(lines_[i].text);
        if (found && ini::equalIgnoringCase(found->key, key))
            return i;
    }
    return std::nullopt;
}

void IniDocument::insertLine(size_t at, const std::string& text) {
    // The line before a new one must end, or the two would run together.
    if (at > 0 && lines_[at - 1].eol.empty())
        lines_[at - 1].eol = crlf;
    lines_.insert(lines_.begin() + static_cast<std::ptrdiff_t>(at),
                  Line{text, {}, crlf, /*rewritten=*/true});
}

void IniDocument::set(const std::string& section, const std::string& key,
                      const std::string& value) {
    const auto range = findSection(section);
    if (!range) {
        insertLine(lines_.size(), "[" + section + "]");
        insertLine(lines_.size(), key + "=" + value);
        return;
    }
    if (const auto index = findKey(*range, key)) {
        Line& line = lines_[*index];
        line.text = std::string(ini::entry(line.text)->key) + "=" + value;
        line.rewritten = true;
        if (line.eol.empty() && *index + 1 < lines_.size())
            line.eol = crlf;
        return;
    }
    size_t last = range->header;
    for (size_t i = range->header + 1; i < range->end; ++i)
        if (!ini::trimBlanks(lines_[i].text).empty())
            last = i;
    insertLine(last + 1, key + "=" + value);
}

bool IniDocument::erase(const std::string& section, const std::string& key) {
    const auto range = findSection(section);
    if (!range)
        return false;
    const auto index = findKey(*range, key);
    if (!index)
        return false;
    lines_.erase(lines_.begin() + static_cast<std::ptrdiff_t>(*index));
    return true;
}

std::string IniDocument::serialize() const {
    std::string bytes;
    for (const Line& line : lines_) {
        if (fromUtf8WithBom_ || line.rewritten) {
            bytes += utf8ToWindows1252(line.text);
            bytes += fromUtf8WithBom_ && !line.eol.empty() ? crlf : line.eol;
        } else {
            bytes += line.raw;
            bytes += line.eol;
        }
    }
    return bytes;
}
