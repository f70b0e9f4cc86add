#pragma once

#include <stdexcept>
#include <string>

// Conversion between the program's UTF-8 texts and the settings file's Windows-1252 bytes.

class EncodingError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Every byte maps to a character; the five bytes that Windows-1252 leaves undefined map to the
// control characters of the same value, as Windows itself reads them.
std::string windows1252ToUtf8(const std::string& bytes);

// Throws EncodingError when a character has no Windows-1252 byte, instead of storing a substitute.
std::string utf8ToWindows1252(const std::string& text);

// True when every character of the UTF-8 text can be stored in Windows-1252.
bool representableInWindows1252(const std::string& text);
