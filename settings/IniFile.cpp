/*
 * Reads and rewrites single keys of a settings file whose text IniDocument parses and serialises.
 * A read looks in one place only: the gathered changes if there are some under way, else the bytes
 * kept since load(), else the disk. A write outside a gathering parses the file afresh, changes
 * one key, replaces the file and only then renews the kept bytes. During a gathering, write() and
 * remove() alter one document in memory and commitChanges() does the replacing. Read, encoding and
 * file errors met while rewriting come out as IniWriteError.
 */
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
        // No bytes can mean a missing file or one that could not be opened. Only the missing one
        // goes on, as an empty document, so that a first write creates the file.
        if (!bytes && std::filesystem::exists(path, ignored))
            throw IniWriteError("Não foi possível ler " + path);
        return IniDocument::parse(bytes.value_or(std::string()));
    } catch (const IniReadError& error) {
        throw IniWriteError(error.what());
    }
}

void store(const std::string& path, const std::string& bytes) {
    try {
        replaceFileAtomically(path, bytes);
    } catch (const FileWriteError& error) {
        throw IniWriteError(error.what());
    }
}

// The text the file would hold: a value that Windows-1252 cannot hold fails where it is written.
std::string serialized(const IniDocument& document) {
    try {
        return document.serialize();
    } catch (const EncodingError& error) {
        throw IniWriteError(error.what());
    }
}

} // namespace

struct IniFile::Changes {
    IniDocument document;
    std::string bytes; // the document as it would be written
    bool any = false;

    // Run after each change to the document: reads search these bytes, not the document, and would
    // otherwise miss the change.
    void update() {
        bytes = serialized(document);
        any = true;
    }
};

IniFile::IniFile(std::string path) : path_(std::move(path)) {}
// Defined here, where Changes is complete, because destroying or moving the unique_ptr may delete
// one.
IniFile::~IniFile() = default;
IniFile::IniFile(IniFile&&) noexcept = default;
IniFile& IniFile::operator=(IniFile&&) noexcept = default;

void IniFile::beginChanges() {
    IniDocument document = loadForWriting(path_);
    // Serialised before any change, so that reads find the file's keys from the start of the
    // gathering; any stays false, and a commit with nothing changed leaves the file alone.
    std::string bytes = serialized(document);
    changes_ = std::make_unique<Changes>(Changes{std::move(document), std::move(bytes)});
}

void IniFile::commitChanges() {
    // Taken out of the member first, so the gathering is over even when store() throws; the kept
    // bytes are then still the old ones.
    const std::unique_ptr<Changes> changes = std::move(changes_);
    if (changes && changes->any) {
        store(path_, changes->bytes);
        keep(changes->bytes);
    }
}

void IniFile::dropChanges() {
    changes_.reset();
}

void IniFile::load() {
    // The outer optional records that load() ran, the inner one whether there was a file. After
    // loading a missing file, reads find nothing without going back to the disk.
    held_ = readSettings(path_);
}

void IniFile::keep(std::string bytes) {
    // Without an earlier load() nothing is kept, and reads go on seeing the disk.
    if (held_)
        held_ = std::move(bytes);
}

std::string IniFile::read(const std::string& section, const std::string& key,
                          const std::string& defaultValue) const {
    // A key line with an empty value gives an empty text, not the default.
    return find(section, key).value_or(defaultValue);
}

std::optional<std::string> IniFile::find(const std::string& section, const std::string& key) const {
    if (changes_)
        return IniDocument::find(changes_->bytes, section, key);
    if (held_)
        return *held_ ? IniDocument::find(**held_, section, key) : std::nullopt;
    const std::optional<std::string> bytes = readSettings(path_);
    return bytes ? IniDocument::find(*bytes, section, key) : std::nullopt;
}

void IniFile::write(const std::string& section, const std::string& key, const std::string& value) {
    requireSingleLine(section);
    requireSingleLine(key);
    requireSingleLine(value);
    if (changes_) {
        changes_->document.set(section, key, value);
        changes_->update();
        return;
    }
    // Starts from the disk even when bytes are held, so after the write the held bytes also show
    // keys that another program changed since load().
    IniDocument document = loadForWriting(path_);
    document.set(section, key, value);
    std::string bytes = serialized(document);
    store(path_, bytes);
    keep(std::move(bytes));
}

void IniFile::remove(const std::string& section, const std::string& key) {
    if (changes_) {
        if (changes_->document.erase(section, key))
            changes_->update();
        return;
    }
    std::error_code ignored;
    // Checked first because loadForWriting takes a missing file as an empty document; there is no
    // key to remove from it.
    if (!std::filesystem::exists(path_, ignored))
        return;
    IniDocument document = loadForWriting(path_);
    // When the key is not there, the file is not replaced and the held bytes stay as they were.
    if (document.erase(section, key)) {
        std::string bytes = serialized(document);
        store(path_, bytes);
        keep(std::move(bytes));
    }
}
