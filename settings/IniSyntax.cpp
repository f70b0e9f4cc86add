/*
 * Classifies single lines of the settings file and turns a raw value into the text a reader gets.
 * sectionName and entry each take one line and give nothing when it is not theirs; readerValue
 * then brings Entry::value to its final form. The views returned point into the caller's text,
 * which must outlive them, while readerValue returns a copy.
 */
#include "settings/IniSyntax.h"

#include <algorithm>

namespace ini {

namespace {

constexpr size_t maxValueCharacters = 2047;

bool isBlank(char c) {
    return c == ' ' || c == '\t';
}

// ASCII letters only: "É" and "é" stay different in equalIgnoringCase.
char lower(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

// Cuts a UTF-8 text after its first `count` characters.
std::string firstCharacters(std::string_view text, size_t count) {
    size_t characters = 0;
    for (size_t i = 0; i < text.size(); ++i) {
        // Continuation bytes have the form 10xxxxxx and are not counted, so a cut falls between
        // characters. With count 1, "çã" is cut at i = 2, which keeps both bytes of "ç".
        const bool startsCharacter = (static_cast<unsigned char>(text[i]) & 0xC0) != 0x80;
        if (startsCharacter && characters++ == count)
            return std::string(text.substr(0, i));
    }
    return std::string(text);
}

} // namespace

std::string_view trimBlanks(std::string_view text) {
    while (!text.empty() && isBlank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && isBlank(text.back()))
        text.remove_suffix(1);
    return text;
}

bool equalIgnoringCase(std::string_view a, std::string_view b) {
    // The sizes go first because std::equal reads b for the whole length of a.
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(),
                                              [](char x, char y) { return lower(x) == lower(y); });
}

std::optional<std::string_view> sectionName(std::string_view line) {
    line = trimBlanks(line);
    if (line.empty() || line.front() != '[')
        return std::nullopt;
    const size_t close = line.find(']');
    if (close == std::string_view::npos)
        return std::nullopt;
    // "[ Acesso ] x" gives "Acesso"; "[]" gives an empty name, not nothing.
    return trimBlanks(line.substr(1, close - 1));
}

std::optional<Entry> entry(std::string_view line) {
    const std::string_view trimmed = trimBlanks(line);
    if (trimmed.empty() || trimmed.front() == ';' || trimmed.front() == '#' ||
        trimmed.front() == '[')
        return std::nullopt;
    // Searched in the untrimmed line, so " a = b " gives the key "a" and the value " b ".
    const size_t equals = line.find('=');
    if (equals == std::string_view::npos)
        return std::nullopt;
    const std::string_view key = trimBlanks(line.substr(0, equals));
    if (key.empty())
        return std::nullopt;
    return Entry{key, line.substr(equals + 1)};
}

std::string readerValue(std::string_view rawValue) {
    std::string_view value = trimBlanks(rawValue);
    // The size test keeps a lone quote from counting as its own pair.
    if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') &&
        value.back() == value.front())
        value = value.substr(1, value.size() - 2);
    return firstCharacters(value, maxValueCharacters);
}

} // namespace ini
