#include "settings/Windows1252.h"

#include <gtest/gtest.h>
#include <iconv.h>

namespace {

TEST(Windows1252, EveryByteReadsAsOneCharacterAndWritesBackTheSame) {
    std::string everyByte;
    for (int byte = 0; byte < 256; ++byte)
        everyByte += static_cast<char>(byte);
    EXPECT_EQ(utf8ToWindows1252(windows1252ToUtf8(everyByte)), everyByte);
    EXPECT_EQ(windows1252ToUtf8("Lil\xE1s \x80\x81"), "Lilás €\u0081");
}

// The C library's converter is the reference for the table the program carries.
TEST(Windows1252, EveryByteReadsAsTheCLibraryReadsIt) {
    const iconv_t converter = iconv_open("UTF-8", "WINDOWS-1252");
    ASSERT_NE(converter, reinterpret_cast<iconv_t>(-1));
    int undefined = 0;
    for (int byte = 0; byte < 256; ++byte) {
        char in = static_cast<char>(byte);
        char out[8];
        char* inPtr = &in;
        char* outPtr = out;
        size_t inLeft = 1;
        size_t outLeft = sizeof out;
        const std::string read = windows1252ToUtf8(std::string(1, in));
        if (iconv(converter, &inPtr, &inLeft, &outPtr, &outLeft) == static_cast<size_t>(-1)) {
            ++undefined;
            // The C1 control of the same value.
            EXPECT_EQ(read, std::string({'\xC2', static_cast<char>(byte)})) << byte;
        } else {
            EXPECT_EQ(read, std::string(out, outPtr)) << byte;
        }
        iconv(converter, nullptr, nullptr, nullptr, nullptr);
    }
    iconv_close(converter);
    EXPECT_EQ(undefined, 5);
}

struct Stored {
    const char* text;
    const char* bytes;
};

TEST(Windows1252, StoresEveryCharacterItHolds) {
    const Stored cases[] = {
        {"CÂMARA", "C\xC2MARA"},
        {"€ ™ Ÿ", "\x80 \x99 \x9F"},
        // The undefined bytes read back as the C1 controls of the same value.
        {"\u0081\u008D\u008F\u0090\u009D", "\x81\x8D\x8F\x90\x9D"},
    };
    for (const Stored& c : cases) {
        EXPECT_EQ(utf8ToWindows1252(c.text), c.bytes) << c.text;
        EXPECT_TRUE(representableInWindows1252(c.text)) << c.text;
    }
}

TEST(Windows1252, MalformedUtf8IsNeverTakenAsACharacter) {
    const char* cases[] = {
        "C\xC2MARA",        // a lead byte, then a letter that looks like an undefined byte's tail
        "S\xC2O PAULO",     // likewise: 'O' would give 0x8F
        "S\xC3O PAULO",     // a Windows-1252 Ã
        "x\xC2",            // cut short at the end
        "\xE2\x82",         // a euro sign cut short
        "\x80",             // a lone continuation byte
        "\xC1\x81",         // 'A' spelt with two bytes
        "\xC0\x80",         // NUL spelt with two bytes
        "\xE0\x82\xAC",     // overlong three-byte form
        "\xED\xA0\x80",     // a surrogate
        "\xF4\x90\x80\x80", // beyond U+10FFFF
        "✓",                // well formed, but not in Windows-1252
    };
    for (const char* text : cases) {
        EXPECT_THROW(utf8ToWindows1252(text), EncodingError) << text;
        EXPECT_FALSE(representableInWindows1252(text)) << text;
    }
}

} // namespace
