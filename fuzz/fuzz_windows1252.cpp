#include "settings/Windows1252.h"

#include <cstdint>
#include <cstdlib>
#include <iconv.h>
#include <optional>
#include <string>

namespace {

void require(bool condition) {
    if (!condition)
        std::abort();
}

std::optional<std::string> stored(const std::string& text) {
    try {
        return utf8ToWindows1252(text);
    } catch (const EncodingError&) {
        return std::nullopt;
    }
}

// A second opinion: glibc's converter, strict about UTF-8, which knows no character for the five
// bytes the code page leaves undefined.
std::optional<std::string> storedByIconv(std::string text) {
    static const iconv_t converter = iconv_open("WINDOWS-1252", "UTF-8");
    iconv(converter, nullptr, nullptr, nullptr, nullptr);
    std::string out(text.size(), '\0');
    char* in = text.data();
    size_t inLeft = text.size();
    char* outPtr = out.data();
    size_t outLeft = out.size();
    if (iconv(converter, &in, &inLeft, &outPtr, &outLeft) == static_cast<size_t>(-1))
        return std::nullopt;
    out.resize(out.size() - outLeft);
    return out;
}

bool holdsAnUndefinedByte(const std::string& bytes) {
    return bytes.find_first_of("\x81\x8D\x8F\x90\x9D") != std::string::npos;
}

} // namespace

// The input both as the settings file's bytes and as a text of the program.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string input(reinterpret_cast<const char*>(data), size);

    // Every byte string reads as text and is written back byte for byte.
    const std::string text = windows1252ToUtf8(input);
    require(stored(text) == input);

    // A text is either refused or stored so that it reads back exactly as it was: nothing is
    // dropped, merged or substituted; and what glibc stores, it stores alike.
    const std::optional<std::string> bytes = stored(input);
    require(representableInWindows1252(input) == bytes.has_value());
    if (bytes)
        require(windows1252ToUtf8(*bytes) == input);
    if (const std::optional<std::string> expected = storedByIconv(input))
        require(bytes == expected);
    else
        require(!bytes || holdsAnUndefinedByte(*bytes));
    return 0;
}
