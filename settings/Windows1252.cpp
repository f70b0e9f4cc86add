#include "settings/Windows1252.h"

#include <array>
#include <iconv.h>
#include <optional>
#include <string_view>
#include <unordered_map>

namespace {

// The character of every byte as iconv knows the code page, in UTF-8, and the way back. Built
// once: the file is converted line by line, and opening a converter costs more than a line.
class CodePage {
public:
    CodePage() {
        const iconv_t converter = iconv_open("UTF-8", "WINDOWS-1252");
        if (converter == reinterpret_cast<iconv_t>(-1))
            throw EncodingError("no converter from WINDOWS-1252 to UTF-8");
        for (int byte = 0; byte < 256; ++byte) {
            char in = static_cast<char>(byte);
            char out[8];
            char* inPtr = &in;
            char* outPtr = out;
            size_t inLeft = 1;
            size_t outLeft = sizeof out;
            if (iconv(converter, &inPtr, &inLeft, &outPtr, &outLeft) == static_cast<size_t>(-1)) {
                // The five bytes the code page leaves undefined: the C1 control of that value.
                utf8_[byte] = {static_cast<char>(0xC0 | (byte >> 6)),
                               static_cast<char>(0x80 | (byte & 0x3F))};
            } else {
                utf8_[byte].assign(out, outPtr);
            }
            iconv(converter, nullptr, nullptr, nullptr, nullptr);
        }
        iconv_close(converter);
        for (int byte = 0; byte < 256; ++byte)
            if (!bytes_.emplace(utf8_[byte], static_cast<char>(byte)).second)
                throw EncodingError("two bytes of WINDOWS-1252 give one character");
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
