#include "settings/IniFile.h"

#include "platform/AtomicFile.h"
#include "settings/IniDocument.h"
#include "settings/Windows1252.h"

#include <filesystem>
#include <optional>

namespace {

// A line break inside a name or value would add or change other keys of the file.
void requireSingleLine(const std::string& text) {
    if (text.find_first_of("\r\n") != std::string::npos)
        throw IniWriteError("Quebras de linha não podem ser gravadas no arquivo de configurações.");
}

// The file's bytes; nothing when no file can be opened there, which readers take as a missing file.
std::optional<std::string> readSettings(const std::string& path) {
    std::string bytes;
    switch (readRegularFile(path, IniFile::maxFileBytes, bytes)) {
    case FileRead::Done:
        return bytes;
    case FileRead::CannotOpen:
        return std::nullopt;
    case FileRead::NotRegular:
    case FileRead::NotOwn:
        throw IniReadError(path + " não é um arquivo comum");
    case FileRead::TooLarge:
        throw IniReadError(path + " é grande demais para um arquivo de configurações");
    case FileRead::Failed:
        break;
    }
    throw IniReadError("Não foi possível ler " + path);
}

// Reading what is to be rewritten: a file that exists but cannot be read must not be replaced.
IniDocument loadForWriting(const std::string& path) {
    try {
        const std::optional<std::string> bytes = readSettings(path);
        std::error_code ignored;
        if (!bytes && std::filesystem::exists(path, ignored))
            throw IniWriteError("Não foi possível ler " + path);
        return IniDocument::parse(bytes.value_or(std::string()));
    } catch (const IniReadError& error) {
        throw IniWriteError(error.what());
    }
}

void store(const std::string& path, const IniDocument& document) {
    try {
        replaceFileAtomically(path, document.serialize());
    } catch (const FileWriteError& error) {
        throw IniWriteError(error.what());
    } catch (const EncodingError& error) {
        throw IniWriteError(error.what());
    }
}

} // namespace

IniFile::IniFile(std::string path) : path_(std::move(path)) {}

std::string IniFile::read(const std::string& section, const std::string& key,
                          const std::string& defaultValue) const {
    const std::optional<std::string> bytes = readSettings(path_);
    if (!bytes)
        return defaultValue;
    return IniDocument::find(*bytes, section, key).value_or(defaultValue);
}

void IniFile::write(const std::string& section, const std::string& key, const std::string& value) {
    requireSingleLine(section);
    requireSingleLine(key);
    requireSingleLine(value);
    IniDocument document = loadForWriting(path_);
    document.set(section, key, value);
    store(path_, document);
}

void IniFile::remove(const std::string& section, const std::string& key) {
    std::error_code ignored;
    if (!std::filesystem::exists(path_, ignored))
        return;
    IniDocument document = loadForWriting(path_);
    if (document.erase(section, key))
        store(path_, document);
}
