#include "settings/Windows1252.h"

#include <array>
#include <optional>
#include <string_view>
#include <unordered_map>

namespace {

// The characters of the bytes 0x80 to 0x9F, where Windows-1252 departs from Latin-1; 0 where it
// leaves the byte undefined. Compiled in: asking iconv would load its converter at every start.
constexpr char16_t departures[32] = {
    0x20AC, 0x0000, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x0000, 0x017D, 0x0000, 0x0000, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x0000, 0x017E, 0x0178,
};

char16_t characterOf(unsigned char byte) {
    if (byte < 0x80 || byte >= 0xA0)
        return byte;
    // The five undefined bytes: the C1 control of that value.
    return departures[byte - 0x80] ? departures[byte - 0x80] : byte;
}

std::string utf8Of(char16_t character) {
    if (character < 0x80)
        return {static_cast<char>(character)};
    if (character < 0x800)
        return {static_cast<char>(0xC0 | (character >> 6)),
                static_cast<char>(0x80 | (character & 0x3F))};
    return {static_cast<char>(0xE0 | (character >> 12)),
            static_cast<char>(0x80 | ((character >> 6) & 0x3F)),
            static_cast<char>(0x80 | (character & 0x3F))};
}

// The character of every byte in UTF-8, and the way back. Built once: the file is converted line
// by line.
class CodePage {
public:
    CodePage() {
        for (int byte = 0; byte < 256; ++byte) {
            utf8_[byte] = utf8Of(characterOf(static_cast<unsigned char>(byte)));
            bytes_.emplace(utf8_[byte], static_cast<char>(byte));
        }
    }

    const std::string& utf8(unsigned char byte) const { return utf8_[byte]; }

    // Only the exact UTF-8 form of one of the 256 characters matches: a malformed sequence
    // (a lead byte without its continuation, an overlong or cut-short form) never does.
    std::optional<char> byte(std::string_view sequence) const {
        const auto found = bytes_.find(sequence);
        return found == bytes_.end() ? std::nullopt : std::optional<char>(found->second);
    }

private:
    std::array<std::string, 256> utf8_;
    std::unordered_map<std::string_view, char> bytes_; // views into utf8_
};

const CodePage& codePage() {
    static const CodePage page;
    return page;
}

// Bytes in the UTF-8 sequence that this lead byte starts.
size_t sequenceLength(unsigned char lead) {
    return lead < 0x80 ? 1 : lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : 2;
}

std::optional<std::string> toWindows1252(std::string_view text) {
    const CodePage& page = codePage();
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size();) {
        const size_t length = sequenceLength(static_cast<unsigned char>(text[i]));
        const std::optional<char> byte = page.byte(text.substr(i, length));
        if (!byte)
            return std::nullopt;
        out += *byte;
        i += length;
    }
    return out;
}

} // namespace

std::string windows1252ToUtf8(const std::string& bytes) {
    const CodePage& page = codePage();
    std::string out;
    out.reserve(bytes.size());
    for (const char byte : bytes)
        out += page.utf8(static_cast<unsigned char>(byte));
    return out;
}

std::string utf8ToWindows1252(const std::string& text) {
    std::optional<std::string> bytes = toWindows1252(text);
    if (!bytes)
        throw EncodingError("O texto contém um caractere que o arquivo de configurações não "
                            "pode guardar.");
    return std::move(*bytes);
}

bool representableInWindows1252(const std::string& text) {
    return toWindows1252(text).has_value();
}
