#include "settings/Windows1252.h"

#include <cerrno>
#include <iconv.h>

namespace {

class Converter {
public:
    Converter(const char* to, const char* from) : handle_(iconv_open(to, from)) {
        if (handle_ == reinterpret_cast<iconv_t>(-1))
            throw EncodingError(std::string("no converter from ") + from + " to " + to);
    }
    ~Converter() { iconv_close(handle_); }
    Converter(const Converter&) = delete;
    Converter& operator=(const Converter&) = delete;

    // Converts as much as possible; returns false at the first byte sequence that cannot be
    // converted, leaving `in`/`inLeft` pointing at it.
    bool convert(char*& in, size_t& inLeft, std::string& out) {
        char buffer[4096];
        while (inLeft > 0) {
            char* outPtr = buffer;
            size_t outLeft = sizeof buffer;
            const size_t result = iconv(handle_, &in, &inLeft, &outPtr, &outLeft);
            out.append(buffer, outPtr);
            if (result == static_cast<size_t>(-1) && errno != E2BIG)
                return false;
        }
        return true;
    }

private:
    iconv_t handle_;
};

void appendCodePointAsUtf8(unsigned char byte, std::string& out) {
    out += static_cast<char>(0xC0 | (byte >> 6));
    out += static_cast<char>(0x80 | (byte & 0x3F));
}

} // namespace

std::string windows1252ToUtf8(const std::string& bytes) {
    Converter converter("UTF-8", "WINDOWS-1252");
    std::string input = bytes;
    char* in = input.data();
    size_t inLeft = input.size();
    std::string out;
    out.reserve(bytes.size());
    while (!converter.convert(in, inLeft, out)) {
        appendCodePointAsUtf8(static_cast<unsigned char>(*in), out);
        ++in;
        --inLeft;
    }
    return out;
}

std::string utf8ToWindows1252(const std::string& text) {
    Converter converter("WINDOWS-1252", "UTF-8");
    std::string input = text;
    char* in = input.data();
    size_t inLeft = input.size();
    std::string out;
    out.reserve(text.size());
    while (!converter.convert(in, inLeft, out)) {
        // The undefined bytes read back as C1 controls (two UTF-8 bytes): keep the round trip.
        const auto lead = static_cast<unsigned char>(in[0]);
        const auto next = inLeft > 1 ? static_cast<unsigned char>(in[1]) : 0;
        const int codePoint = ((lead & 0x1F) << 6) | (next & 0x3F);
        const bool undefinedByte =
            lead == 0xC2 && (codePoint == 0x81 || codePoint == 0x8D || codePoint == 0x8F ||
                             codePoint == 0x90 || codePoint == 0x9D);
        if (!undefinedByte)
            throw EncodingError("O texto contém um caractere que o arquivo de configurações não "
                                "pode guardar.");
        out += static_cast<char>(codePoint);
        in += 2;
        inLeft -= 2;
    }
    return out;
}

bool representableInWindows1252(const std::string& text) {
    try {
        utf8ToWindows1252(text);
        return true;
    } catch (const EncodingError&) {
        return false;
    }
}
