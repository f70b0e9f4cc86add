/*
 * Checks that a write clears away the temporary files earlier writers left behind, and nothing
 * else. The table of entries is laid out in the writer's folder, each aged and owned as its row
 * says; then one real write runs, and each entry must be gone or still there as its row expects.
 * The same test runs for the settings file and the key file, which differ in folder, name prefix
 * and the call that writes.
 */
#include "settings/IniFile.h"
#include "settings/SenhaArmazenada.h"
#include "support/CaminhoConfiguracoes.h"
#include "support/PastasDeTeste.h"

#include <chrono>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <functional>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

// What writers killed between creating their temporary file and renaming it leave behind, among
// what must stay: a writer still at work, and anything that is not such a leftover of this user.
enum class Kind { File, Folder, Link };

struct Entry {
    const char* suffix; // after the writer's prefix; names starting with '!' have no prefix
    Kind kind;
    std::chrono::minutes age;
    bool anotherUsers;
    bool removed;
};

// The rows to be removed are old regular files of this user with six letters or digits after the
// prefix. The others each break one condition: "short" has five characters, "seven77" has seven,
// and "a-b.c1" has six but with punctuation. The ages of 61 and 0 minutes put the limit somewhere
// between them.
const Entry entries[] = {
    {"AbC123", Kind::File, 120min, false, true},
    {"zz9ZZ0", Kind::File, 61min, false, true},
    {"Fresh1", Kind::File, 0min, false, false},
    {"Other1", Kind::File, 120min, true, false},
    {"Dir123", Kind::Folder, 120min, false, false},
    {"Link12", Kind::Link, 120min, false, false},
    {"short", Kind::File, 120min, false, false},
    {"seven77", Kind::File, 120min, false, false},
    {"a-b.c1", Kind::File, 120min, false, false},
    {"!notas.txt", Kind::File, 120min, false, false},
};

struct Writer {
    const char* name;
    std::function<std::string()> folder;
    const char* prefix;
    std::function<void()> write;
};
// GoogleTest finds this by argument lookup and prints the name in place of the object's raw bytes.
void PrintTo(const Writer& writer, std::ostream* out) {
    *out << writer.name;
}

class StaleTemporariesTest : public ::testing::TestWithParam<Writer> {
protected:
    static fs::path place(const fs::path& folder, const Entry& entry) {
        // For the settings writer "AbC123" becomes ".sentinax-AbC123", while "!notas.txt" becomes
        // plain "notas.txt".
        const std::string name = entry.suffix[0] == '!'
                                     ? std::string(entry.suffix + 1)
                                     : GetParam().prefix + std::string(entry.suffix);
        const fs::path path = folder / name;
        switch (entry.kind) {
        case Kind::File:
            std::ofstream(path) << "[Acesso]\r\nSenha=v1:...\r\n";
            break;
        case Kind::Folder:
            fs::create_directory(path);
            break;
        case Kind::Link:
            std::ofstream(folder / "alvo") << "x";
            fs::create_symlink(folder / "alvo", path);
            break;
        }
        const auto when = std::chrono::system_clock::now() - entry.age;
        const timespec stamp{std::chrono::system_clock::to_time_t(when), 0};
        const timespec times[2] = {stamp, stamp};
        // Set after the entry is created, since creating it stamps it with the present time. The
        // flag dates a link itself and not the file it points to.
        EXPECT_EQ(::utimensat(AT_FDCWD, path.c_str(), times, AT_SYMLINK_NOFOLLOW), 0);
        if (entry.anotherUsers) {
            EXPECT_EQ(::lchown(path.c_str(), 4242, 4242), 0);
        }
        return path;
    }
};

TEST_P(StaleTemporariesTest, TheNextWriteRemovesOnlyItsOwnOldLeftovers) {
    const fs::path folder = GetParam().folder();
    fs::create_directories(folder);
    std::vector<std::pair<fs::path, const Entry*>> placed;
    for (const Entry& entry : entries) {
        // Only the superuser can give a file away.
        if (entry.anotherUsers && ::geteuid() != 0)
            continue;
        placed.emplace_back(place(folder, entry), &entry);
    }

    GetParam().write();

    // symlink_status does not follow links, so a link counts as present by itself, whatever became
    // of its target.
    for (const auto& [path, entry] : placed)
        EXPECT_EQ(fs::exists(fs::symlink_status(path)), !entry->removed) << path;
    EXPECT_TRUE(fs::exists(folder / "alvo"));
}

INSTANTIATE_TEST_SUITE_P(
    Writers, StaleTemporariesTest,
    ::testing::Values(Writer{"settings",
                             [] { return fs::path(settingsFilePath()).parent_path().string(); },
                             ".sentinax-",
                             [] { IniFile(settingsFilePath()).write("Aviso", "Modo", "Alerta"); }},
                      Writer{"key", pastaDaChave, ".chave-",
                             [] {
                                 // With the key gone, the sealing below has to create a key file,
                                 // which is the write under test.
                                 fs::remove(pastaDaChave() + "/chave");
                                 senhaParaArquivo("segredo", pastaDaChave());
                             }}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
