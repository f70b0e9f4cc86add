#include "settings/IniDocument.h"

#include "settings/IniSyntax.h"
#include "settings/Windows1252.h"

namespace {

constexpr std::string_view utf8Bom = "\xEF\xBB\xBF";
constexpr const char* crlf = "\r\n";

} // namespace

IniDocument IniDocument::parse(const std::string& fileBytes) {
    IniDocument document;
    std::string_view bytes = fileBytes;
    if (bytes.substr(0, utf8Bom.size()) == utf8Bom) {
        document.fromUtf8WithBom_ = true;
        bytes.remove_prefix(utf8Bom.size());
    }
    size_t start = 0;
    while (start < bytes.size()) {
        size_t end = bytes.find_first_of("\r\n", start);
        Line line;
        if (end == std::string_view::npos) {
            end = bytes.size();
        } else {
            const bool isCrLf =
                bytes[end] == '\r' && end + 1 < bytes.size() && bytes[end + 1] == '\n';
            line.eol = isCrLf ? "\r\n" : std::string(1, bytes[end]);
        }
        line.raw = bytes.substr(start, end - start);
        line.text = document.fromUtf8WithBom_ ? line.raw : windows1252ToUtf8(line.raw);
        document.lines_.push_back(std::move(line));
        start = end + document.lines_.back().eol.size();
    }
    return document;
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

std::optional<std::string> IniDocument::value(const std::string& section,
                                              const std::string& key) const {
    const auto range = findSection(section);
    if (!range)
        return std::nullopt;
    const auto index = findKey(*range, key);
    if (!index)
        return std::nullopt;
    return ini::readerValue(ini::entry(lines_[*index].text)->value);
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
