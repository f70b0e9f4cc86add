/*
 * Checks which folder the settings go to. Each arrangement of a bin folder is built under a fresh
 * temporary prefix and handed to isPortableCopyFolder, and the cases expect a yes only for the
 * plain writable folder of the user's own. The last test checks the order of choice, in which a
 * named folder wins over the executable's own.
 */
#include "support/CaminhoConfiguracoes.h"
#include "support/PastasDeTeste.h"

#include <QTemporaryDir>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

// An executable's folder, prefix/bin, in a temporary prefix of its own.
class ExecutableFolder {
public:
    ExecutableFolder() : bin(fs::path(prefix.path().toStdString()) / "bin") {
        fs::create_directory(bin);
    }

    // Declared before bin because members are initialised in that order and bin is built from this
    // path.
    QTemporaryDir prefix;
    const fs::path bin;
};

TEST(SettingsPath, OnlyAPortableCopyKeepsItsSettingsBesideTheExecutable) {
    struct Case {
        const char* name;
        void (*arrange)(const fs::path& bin);
        bool portable;
    };
    const Case cases[] = {
        {"a folder of the user's own", [](const fs::path&) {}, true},
        {"read-only", [](const fs::path& bin) { fs::permissions(bin, fs::perms(0555)); }, false},
        {"the bin folder of an installed prefix",
         [](const fs::path& bin) {
             const fs::path entry = bin / SENTINAX_INSTALLED_MARKER;
             // An output stream creates no folders, so without this the marker would not appear
             // and the prefix would not look installed.
             fs::create_directories(entry.parent_path());
             std::ofstream(entry) << "[Desktop Entry]\n";
         },
         false},
        {"missing", [](const fs::path& bin) { fs::remove(bin); }, false},
    };
    for (const Case& c : cases) {
        // A new prefix for each case, so that a removed or read-only folder does not carry over.
        ExecutableFolder folder;
        c.arrange(folder.bin);
        EXPECT_EQ(isPortableCopyFolder(folder.bin.string()), c.portable) << c.name;
    }
    EXPECT_FALSE(isPortableCopyFolder(""));
}

// Root may write anywhere: writing is not owning.
TEST(SettingsPath, AWritableFolderOfAnotherUserIsNoPortableCopy) {
    if (::geteuid() != 0)
        GTEST_SKIP() << "giving a folder to another user needs root";
    constexpr uid_t nobody = 65534;
    ExecutableFolder folder;
    // Open to everyone, which leaves the owner as the reason for a refusal.
    fs::permissions(folder.bin, fs::perms(0777));
    ASSERT_EQ(::chown(folder.bin.c_str(), nobody, nobody), 0);
    EXPECT_FALSE(isPortableCopyFolder(folder.bin.string()));
}

TEST(SettingsPath, TheChosenFolderComesFirstThenThePortableCopy) {
    QTemporaryDir pasta;
    const std::string configuracao = pastasDeTeste().config;
    EXPECT_EQ(settingsFolder(pasta.path().toStdString(), configuracao), pasta.path().toStdString());
    EXPECT_EQ(settingsFilePath(pasta.path().toStdString(), configuracao),
              pasta.path().toStdString() + "/Sentinax.dat");

    // The tests run from a build folder the user owns: a portable copy.
    EXPECT_EQ(settingsFolder("", configuracao),
              fs::read_symlink("/proc/self/exe").parent_path().string());
}

} // namespace
