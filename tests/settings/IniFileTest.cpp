/*
 * Pins down how IniFile reads, writes and removes keys, down to the exact bytes left on disk.
 * Tables of cases put a file in a temporary folder, run one operation through a new IniFile and
 * compare the value or the whole contents. Later tests cover refusals, which must throw
 * IniReadError or IniWriteError and leave the file as it was, and then permissions, size limits
 * and things that are not regular files. The last group reaches the file through symbolic links,
 * where the target must be replaced and the links kept; some of those tests need the superuser.
 */
#include "settings/IniFile.h"
#include "support/Arquivos.h"

#include <QTemporaryDir>
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <gtest/gtest.h>
#include <sstream>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {

// GoogleTest builds a new fixture for each test, so each one gets its own empty folder, deleted
// with dir at the end.
class IniFileTest : public ::testing::Test {
protected:
    std::string path() const { return dir.filePath("Sentinax.dat").toStdString(); }

    void put(const std::string& bytes) const { gravarArquivo(path(), bytes); }
    std::string contents() const { return lerArquivo(path()); }

    QTemporaryDir dir;
};

struct ReadCase {
    const char* name;
    const char* file;
    const char* section;
    const char* key;
    const char* expected;
};

// Names match without regard to case, and a value loses its outer blanks and then at most one pair
// of matching quotes: ""x"" reads as "x" with quotes. Encoding is decided line by line behind a
// BOM: in C\xC2MARA the byte \xC2 is not followed by a UTF-8 continuation byte, so that line is
// taken as Windows-1252 while a line with valid UTF-8 is not.
const ReadCase readCases[] = {
    {"plain", "[Acesso]\r\nPlano=1\r\n", "Acesso", "Plano", "1"},
    {"blanks trimmed", "[Acesso]\r\nLogin=   ABC  \t\r\n", "Acesso", "Login", "ABC"},
    {"double quotes removed", "[A]\r\nk=\"x y\"\r\n", "A", "k", "x y"},
    {"single quotes removed", "[A]\r\nk='x'\r\n", "A", "k", "x"},
    {"only one pair removed", "[A]\r\nk=\"\"x\"\"\r\n", "A", "k", "\"x\""},
    {"unmatched quote kept", "[A]\r\nk=\"x'\r\n", "A", "k", "\"x'"},
    {"case of names ignored", "[aCESSO]\r\nuf=sp\r\n", "Acesso", "UF", "sp"},
    {"blanks around names", "[ Acesso ]\r\n  Plano = 2\r\n", "Acesso", "Plano", "2"},
    {"LF-only lines", "[A]\nx=1\ny=2\n", "A", "y", "2"},
    {"CR-only lines", "[A]\rx=1\ry=2\r", "A", "y", "2"},
    {"comments and blank lines", "; note\r\n\r\n[A]\r\n; x=9\r\n\r\nx=1\r\n", "A", "x", "1"},
    {"missing key", "[A]\r\nx=1\r\n", "A", "y", ""},
    {"missing section", "[A]\r\nx=1\r\n", "B", "x", ""},
    {"key of another section", "[A]\r\nx=1\r\n[B]\r\ny=2\r\n", "B", "x", ""},
    {"first section wins", "[A]\r\nx=1\r\n[A]\r\nx=2\r\n", "A", "x", "1"},
    {"windows-1252 byte", "[A]\r\nk=Lil\xE1s\r\n", "A", "k", "Lilás"},
    {"UTF-8 file with BOM", "\xEF\xBB\xBF[A]\r\nk=Lilás\r\n", "A", "k", "Lilás"},
    {"Windows-1252 line behind a BOM", "\xEF\xBB\xBF[A]\r\nk=C\xC2MARA\r\nu=S\xC3O\r\n", "A", "u",
     "SÃO"},
    {"a run of BOMs", "\xEF\xBB\xBF\xEF\xBB\xBF[A]\r\nk=v\r\n", "A", "k", "v"},
    {"no final line end", "[A]\r\nk=v", "A", "k", "v"},
    {"equals inside value", "[A]\r\nk=a=b\r\n", "A", "k", "a=b"},
};

TEST_F(IniFileTest, ReadsByTheFileRules) {
    for (const ReadCase& c : readCases) {
        put(c.file);
        EXPECT_EQ(IniFile(path()).read(c.section, c.key, ""), c.expected) << c.name;
    }
}

TEST_F(IniFileTest, MissingFileGivesTheDefaultAndCreatesNothing) {
    EXPECT_EQ(IniFile(path()).read("Acesso", "Plano", "padrão"), "padrão");
    EXPECT_FALSE(std::filesystem::exists(path()));
}

TEST_F(IniFileTest, LongValuesAreCutAt2047Characters) {
    // The byte \xE9 is é in Windows-1252, so one byte in the file becomes two in the program: 2047
    // characters come back as 4094 bytes. A limit counted in bytes would cut the second value at
    // about half.
    put("[A]\r\nk=" + std::string(3000, 'x') + "\r\nm=" + std::string(3000, '\xE9') + "\r\n");
    EXPECT_EQ(IniFile(path()).read("A", "k"), std::string(2047, 'x'));
    // Characters, not bytes: each é is two bytes in the program.
    std::string accented;
    for (int i = 0; i < 2047; ++i)
        accented += "é";
    EXPECT_EQ(IniFile(path()).read("A", "m"), accented);
}

// One write of key=value into section, with the whole file compared before and after.
struct WriteCase {
    const char* name;
    const char* before; // nullptr: no file
    const char* section;
    const char* key;
    const char* value;
    const char* after;
};

// A write touches only its own line where it can: LF ends, odd bytes and the file's own spelling
// of a key survive. A new key goes after the last line of its section that is not blank, so z=3
// lands before the empty line above [B]. A BOM is the exception: the whole file is then rewritten
// as Windows-1252 without it, and the LF example comes out with CRLF.
const WriteCase writeCases[] = {
    {"creates the file", nullptr, "Acesso", "Plano", "1", "[Acesso]\r\nPlano=1\r\n"},
    {"replaces in place", "[A]\r\nx=1\r\ny=2\r\n", "A", "x", "9", "[A]\r\nx=9\r\ny=2\r\n"},
    {"keeps the file's key spelling", "[A]\r\nuf=sp\r\n", "a", "UF", "SP", "[A]\r\nuf=SP\r\n"},
    {"adds at the end of its section", "[A]\r\nx=1\r\n\r\n[B]\r\ny=2\r\n", "A", "z", "3",
     "[A]\r\nx=1\r\nz=3\r\n\r\n[B]\r\ny=2\r\n"},
    {"adds a missing section at the end", "[A]\r\nx=1\r\n", "B", "y", "2",
     "[A]\r\nx=1\r\n[B]\r\ny=2\r\n"},
    {"ends an unterminated last line", "[A]\r\nx=1", "A", "y", "2", "[A]\r\nx=1\r\ny=2\r\n"},
    {"keeps LF-only lines as they are", "[A]\nx=1\n[B]\ny=2\n", "A", "x", "5",
     "[A]\nx=5\n[B]\ny=2\n"},
    {"stores Windows-1252", nullptr, "Personalizar", "Cor", "Lilás",
     "[Personalizar]\r\nCor=Lil\xE1s\r\n"},
    {"keeps other bytes untouched", "[A]\r\nk=\xE1\x81  \r\n;c\r\n", "A", "n", "1",
     "[A]\r\nk=\xE1\x81  \r\n;c\r\nn=1\r\n"},
    {"rewrites a UTF-8 file with BOM as Windows-1252", "\xEF\xBB\xBF[A]\nk=Lilás\n", "A", "x", "1",
     "[A]\r\nk=Lil\xE1s\r\nx=1\r\n"},
    {"keeps Windows-1252 lines behind a BOM byte for byte",
     "\xEF\xBB\xBF[A]\r\nk=C\xC2MARA\r\nu=S\xC3O PAULO\r\nm=Lilás\r\n", "A", "x", "1",
     "[A]\r\nk=C\xC2MARA\r\nu=S\xC3O PAULO\r\nm=Lil\xE1s\r\nx=1\r\n"},
    {"drops a run of BOMs", "\xEF\xBB\xBF\xEF\xBB\xBF[A]\r\nk=1\r\n", "A", "x", "1",
     "[A]\r\nk=1\r\nx=1\r\n"},
    {"replaces a Windows-1252 line behind a BOM", "\xEF\xBB\xBF[A]\r\nk=C\xC2MARA\r\n", "A", "k",
     "Câmara", "[A]\r\nk=C\xE2mara\r\n"},
};

TEST_F(IniFileTest, WritesByTheFileRules) {
    for (const WriteCase& c : writeCases) {
        // The file of the previous case must go first, or a case with before set to nullptr would
        // not start from a missing file.
        std::filesystem::remove(path());
        if (c.before)
            put(c.before);
        IniFile(path()).write(c.section, c.key, c.value);
        EXPECT_EQ(contents(), c.after) << c.name;
    }
}

// Reading and writing agree on every line: a write leaves what each other key reads as it was.
TEST_F(IniFileTest, AWriteKeepsWhatTheOtherKeysRead) {
    const std::string bom = "\xEF\xBB\xBF";
    const std::pair<const char*, std::string> files[] = {
        {"two BOMs", bom + bom + "[Aviso]\r\nDuracao=10\r\n[Acesso]\r\nUF=SP\r\n"},
        {"three BOMs and no line end", bom + bom + bom + "[Aviso]\r\nModo=Navegador"},
        {"a BOM and Windows-1252", bom + "[Aviso]\r\nModo=Alerta\r\n[Acesso]\r\nUF=S\xC3O"},
        {"a BOM after a blank line", "\r\n" + bom + "[Aviso]\r\nModo=Alerta\r\n"},
    };
    const std::pair<const char*, const char*> keys[] = {
        {"Aviso", "Modo"}, {"Aviso", "Duracao"}, {"Acesso", "UF"}};
    for (const auto& [name, bytes] : files) {
        put(bytes);
        std::vector<std::string> before;
        // The values are compared with themselves before the write, not with fixed texts, so the
        // test holds whatever a misplaced BOM makes of a line. A key that a file lacks reads as
        // empty both times.
        for (const auto& [section, key] : keys)
            before.push_back(IniFile(path()).read(section, key));
        // None of the files has a [Horario] section, so this write has to append one. Two of them
        // end without a line end, which must be added first or the header would join the last
        // value.
        IniFile(path()).write("Horario", "Intervalo", "30 minutos");
        std::vector<std::string> after;
        for (const auto& [section, key] : keys)
            after.push_back(IniFile(path()).read(section, key));
        EXPECT_EQ(after, before) << name;
    }
}

TEST_F(IniFileTest, ClockTimesWithGapsAreRewrittenInOrder) {
    put("[Horario]\r\nIntervalo=Personalizado\r\nHorario0=08:00\r\nHorario2=12:00\r\nHorario5="
        "\r\n");
    IniFile ini(path());
    std::vector<std::string> listed;
    // Collects the times in index order and skips gaps and empty values: Horario0 and Horario2
    // give {08:00, 12:00}, and the empty Horario5 is dropped.
    for (int i = 0; i < 12; ++i)
        if (auto v = ini.read("Horario", "Horario" + std::to_string(i)); !v.empty())
            listed.push_back(v);
    // All twelve keys are removed before any is written back; otherwise Horario2 would stay beside
    // the new Horario1 and 12:00 would be listed twice. Removing indexes that do not exist is
    // harmless.
    for (int i = 0; i < 12; ++i)
        ini.remove("Horario", "Horario" + std::to_string(i));
    for (size_t i = 0; i < listed.size(); ++i)
        ini.write("Horario", "Horario" + std::to_string(i), listed[i]);
    EXPECT_EQ(contents(),
              "[Horario]\r\nIntervalo=Personalizado\r\nHorario0=08:00\r\nHorario1=12:00\r\n");
}

TEST_F(IniFileTest, RemovingMissingKeysOrFileIsNoFailure) {
    IniFile ini(path());
    // Removing from a missing file must not create one, just as reading does not.
    EXPECT_NO_THROW(ini.remove("A", "x"));
    EXPECT_FALSE(std::filesystem::exists(path()));
    put("[A]\r\nx=1\r\n");
    EXPECT_NO_THROW(ini.remove("A", "y"));
    // Removal ignores case as reading does, and leaves the section header even when its last key
    // goes.
    ini.remove("a", "X");
    EXPECT_EQ(contents(), "[A]\r\n");
}

TEST_F(IniFileTest, RefusesCharactersWindows1252CannotHold) {
    put("[A]\r\nx=1\r\n");
    // The euro sign alone would fit, as the write below shows; the check mark makes the whole
    // value fail, and nothing is stored in part.
    EXPECT_THROW(IniFile(path()).write("A", "x", "senha€✓"), IniWriteError);
    EXPECT_EQ(contents(), "[A]\r\nx=1\r\n");
    IniFile(path()).write("A", "x", "€"); // the euro sign is in Windows-1252
    EXPECT_EQ(contents(), "[A]\r\nx=\x80\r\n");
}

TEST_F(IniFileTest, RefusesLineBreaksThatWouldAddKeys) {
    put("[Acesso]\r\nLogin=a\r\n");
    // Stored as given, the text after the line break would be read as a separate Plano key, so the
    // value is refused rather than split.
    EXPECT_THROW(IniFile(path()).write("Acesso", "Login", "x\r\nPlano=1"), IniWriteError);
    EXPECT_EQ(IniFile(path()).read("Acesso", "Plano"), "");
}

TEST_F(IniFileTest, ReadOnlyFileOrFolderFailsTheWriteAndKeepsTheFile) {
    put("[A]\r\nx=1\r\n");
    // Replacing a file by rename needs write permission on its folder only, so the mode of the
    // file itself has to be respected separately.
    std::filesystem::permissions(path(), std::filesystem::perms::owner_read);
    EXPECT_THROW(IniFile(path()).write("A", "x", "2"), IniWriteError);
    EXPECT_THROW(IniFile(path()).remove("A", "x"), IniWriteError);
    std::filesystem::permissions(path(), std::filesystem::perms::owner_read |
                                             std::filesystem::perms::owner_write);
    EXPECT_EQ(contents(), "[A]\r\nx=1\r\n");

    const std::string folder = dir.filePath("locked").toStdString();
    std::filesystem::create_directory(folder);
    // Read and execute let the folder be entered and listed, but no file can be created in it.
    std::filesystem::permissions(folder, std::filesystem::perms::owner_read |
                                             std::filesystem::perms::owner_exec);
    EXPECT_THROW(IniFile(folder + "/Sentinax.dat").write("A", "x", "1"), IniWriteError);
    EXPECT_FALSE(std::filesystem::exists(folder + "/Sentinax.dat"));
    std::filesystem::permissions(folder, std::filesystem::perms::owner_all);
}

TEST_F(IniFileTest, AFailedWriteLeavesTheOriginalAndNoTemporaryFile) {
    put("[A]\r\nx=1\r\n");
    EXPECT_THROW(IniFile(path()).write("A", "x", "✓"), IniWriteError);
    EXPECT_EQ(contents(), "[A]\r\nx=1\r\n");
    // Counts what is left in the folder: only the settings file itself may remain after the failed
    // write.
    size_t files = 0;
    for ([[maybe_unused]] const auto& entry :
         std::filesystem::directory_iterator(dir.path().toStdString()))
        ++files;
    EXPECT_EQ(files, 1u);
}

TEST_F(IniFileTest, AWriteKeepsThePermissionsAndCreatesPrivateFiles) {
    IniFile(path()).write("A", "x", "1");
    struct stat info {};
    ASSERT_EQ(::stat(path().c_str(), &info), 0);
    // The mask drops the file type bits. A file made by the write is readable and writable by its
    // owner alone.
    EXPECT_EQ(info.st_mode & 0777, 0600u);
    ::chmod(path().c_str(), 0640);
    // The second write must carry the 0640 set above over to the new contents instead of falling
    // back to 0600.
    IniFile(path()).write("A", "x", "2");
    ASSERT_EQ(::stat(path().c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0640u);
}

TEST_F(IniFileTest, AFileUpToTheSizeLimitIsRead) {
    const std::string head = "[Acesso]\r\nPlano=1\r\n;";
    // The head ends in a semicolon, so the filler is one long comment. The file is exactly
    // maxFileBytes long, which shows that the limit itself is still accepted.
    put(head + std::string(IniFile::maxFileBytes - head.size(), 'x'));
    EXPECT_EQ(IniFile(path()).read("Acesso", "Plano"), "1");
}

// Only a regular file of a plausible size is taken as settings: anything else fails at once,
// without blocking on a pipe, and stays as it is.
TEST_F(IniFileTest, WhatCannotBeASettingsFileFailsAtOnceAndIsKept) {
    // The filler alone is maxFileBytes long, so the lines before it push the file 19 bytes over
    // the limit.
    const std::string huge = "[Acesso]\r\nPlano=1\r\n" + std::string(IniFile::maxFileBytes, 'x');
    // Each function makes one kind of object at path(). They return void because ASSERT_EQ can
    // only be used in a function that does.
    const std::pair<const char*, std::function<void()>> cases[] = {
        {"larger than any settings file", [&] { put(huge); }},
        {"a folder", [&] { std::filesystem::create_directory(path()); }},
        {"a named pipe", [&] { ASSERT_EQ(::mkfifo(path().c_str(), 0600), 0); }},
    };
    for (const auto& [name, make] : cases) {
        // The previous case may have left a file, a folder or a pipe; remove_all clears any of
        // them and accepts a missing path.
        std::filesystem::remove_all(path());
        make();
        const auto type = std::filesystem::status(path()).type();

        EXPECT_THROW(IniFile(path()).read("Acesso", "Plano"), IniReadError) << name;
        EXPECT_THROW(IniFile(path()).write("Acesso", "Plano", "2"), IniWriteError) << name;
        EXPECT_THROW(IniFile(path()).remove("Acesso", "Plano"), IniWriteError) << name;

        EXPECT_EQ(std::filesystem::status(path()).type(), type) << name;
        // Contents are compared only for the regular file, since opening the pipe to read would
        // wait for a writer. EXPECT_TRUE keeps a failure from printing the whole huge text.
        if (type == std::filesystem::file_type::regular) {
            EXPECT_TRUE(contents() == huge) << name;
        }
    }
}

// Adds two folders inside the temporary one: settings() holds the link that the program opens and
// dotfiles() the real file. The base fixture is built first, so dir exists when the constructor
// creates them.
class IniFileLinkTest : public IniFileTest {
protected:
    IniFileLinkTest() {
        std::filesystem::create_directory(dotfiles());
        std::filesystem::create_directory(settings());
    }
    std::string dotfiles() const { return dir.filePath("dotfiles").toStdString(); }
    std::string settings() const { return dir.filePath("settings").toStdString(); }
    std::string target() const { return dotfiles() + "/Sentinax.dat"; }
    std::string link() const { return settings() + "/Sentinax.dat"; }
    // The user and group that stand for someone other than the superuser in the ownership tests.
    static constexpr uid_t nobody = 65534;

    static std::string bytesOf(const std::string& file) {
        std::ifstream in(file, std::ios::binary);
        std::ostringstream out;
        out << in.rdbuf();
        return out.str();
    }
    static std::vector<std::string> namesIn(const std::string& folder) {
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(folder))
            names.push_back(entry.path().filename().string());
        // directory_iterator gives no fixed order, so the names are sorted before they are
        // compared.
        std::sort(names.begin(), names.end());
        return names;
    }
};

// The links are created in the order given, and a link may point to one that does not exist yet.
struct LinkCase {
    const char* name;
    std::vector<std::pair<const char*, std::string>> links; // in settings(): name, then target
    bool targetExists;
};

// Settings kept in a dotfiles folder are linked: a write replaces the final target atomically,
// beside it, and the links stay.
TEST_F(IniFileLinkTest, AWriteGoesThroughLinksToTheirTarget) {
    // A relative target is resolved from the folder of the link, hence ../dotfiles. In the chain,
    // Sentinax.dat leads to outro.dat and from there to the real file, so stopping after one step
    // would replace outro.dat.
    const LinkCase cases[] = {
        {"relative link", {{"Sentinax.dat", "../dotfiles/Sentinax.dat"}}, true},
        {"absolute link", {{"Sentinax.dat", target()}}, true},
        {"chain of links",
         {{"Sentinax.dat", "outro.dat"}, {"outro.dat", "../dotfiles/Sentinax.dat"}},
         true},
        {"link to a file still to be made", {{"Sentinax.dat", "../dotfiles/Sentinax.dat"}}, false},
    };
    for (const LinkCase& c : cases) {
        // Empties both folders between cases. Removing a symbolic link deletes the link and not
        // what it points to.
        for (const std::string& folder : {dotfiles(), settings()})
            for (const auto& entry : std::filesystem::directory_iterator(folder))
                std::filesystem::remove(entry.path());
        if (c.targetExists) {
            std::ofstream(target(), std::ios::binary) << "[A]\r\nx=1\r\n";
            ::chmod(target().c_str(), 0640);
        }
        for (const auto& [name, to] : c.links)
            std::filesystem::create_symlink(to, settings() + "/" + name);

        IniFile(link()).write("A", "y", "2");

        EXPECT_EQ(bytesOf(target()), c.targetExists ? "[A]\r\nx=1\r\ny=2\r\n" : "[A]\r\ny=2\r\n")
            << c.name;
        EXPECT_EQ(IniFile(link()).read("A", "y"), "2") << c.name;
        for (const auto& [name, to] : c.links)
            EXPECT_EQ(std::filesystem::read_symlink(settings() + "/" + name), to) << c.name;
        struct stat info {};
        ASSERT_EQ(::stat(target().c_str(), &info), 0);
        // An existing target keeps its 0640, while one created through a dangling link gets the
        // private 0600.
        EXPECT_EQ(info.st_mode & 0777, c.targetExists ? 0640u : 0600u) << c.name;
        // One name beside the target and as many names in settings() as there were links: no
        // temporary file stays in either folder.
        EXPECT_EQ(namesIn(dotfiles()), std::vector<std::string>{"Sentinax.dat"}) << c.name;
        EXPECT_EQ(namesIn(settings()).size(), c.links.size()) << c.name;
    }
}

TEST_F(IniFileLinkTest, ALinkToWhatTheUserCannotWriteFailsTheWriteAndStays) {
    std::ofstream(target(), std::ios::binary) << "[A]\r\nx=1\r\n";
    std::filesystem::create_symlink("../dotfiles/Sentinax.dat", link());
    // The first case locks the file and the second the folder that a replacement would have to be
    // created in. Either one must stop the write.
    const std::pair<const char*, std::string> cases[] = {
        {"read-only target", target()},
        {"read-only target folder", dotfiles()},
    };
    for (const auto& [name, locked] : cases) {
        // A folder needs its execute bits to be entered, so it goes to 0555 and back to 0755,
        // where the file goes to 0444 and back to 0644.
        const bool folder = std::filesystem::is_directory(locked);
        ::chmod(locked.c_str(), folder ? 0555 : 0444);

        EXPECT_THROW(IniFile(link()).write("A", "x", "2"), IniWriteError) << name;

        ::chmod(locked.c_str(), folder ? 0755 : 0644);
        EXPECT_EQ(std::filesystem::read_symlink(link()), "../dotfiles/Sentinax.dat") << name;
        EXPECT_EQ(bytesOf(target()), "[A]\r\nx=1\r\n") << name;
        EXPECT_EQ(namesIn(dotfiles()), std::vector<std::string>{"Sentinax.dat"}) << name;
    }
}

// Saving as the superuser through a link (or straight onto a user's file) keeps the file the
// user's: the replacement takes the target's owner, group and mode.
TEST_F(IniFileLinkTest, AWriteKeepsTheTargetsOwner) {
    if (::geteuid() != 0)
        GTEST_SKIP() << "giving a file away needs the superuser";
    std::ofstream(target(), std::ios::binary) << "[A]\r\nx=1\r\n";
    ASSERT_EQ(::chown(target().c_str(), nobody, nobody), 0);
    ASSERT_EQ(::chmod(target().c_str(), 0640), 0);
    std::filesystem::create_symlink("../dotfiles/Sentinax.dat", link());

    IniFile(link()).write("A", "x", "2");

    struct stat info {};
    ASSERT_EQ(::stat(target().c_str(), &info), 0);
    // A replacement made by the superuser would belong to user 0 if the owner were not handed
    // over.
    EXPECT_EQ(info.st_uid, nobody);
    EXPECT_EQ(info.st_gid, nobody);
    EXPECT_EQ(info.st_mode & 0777, 0640u);
    EXPECT_EQ(bytesOf(target()), "[A]\r\nx=2\r\n");
}

// A writer who may change the file but not give a new one its owner (another user's file in a
// shared folder) refuses, and leaves everything as it was.
TEST_F(IniFileLinkTest, AWriterWhoCannotKeepTheOwnerRefuses) {
    if (::geteuid() != 0)
        GTEST_SKIP() << "acting as another user needs the superuser";
    // QTemporaryDir makes a folder for its owner alone. The child needs to pass through all three
    // folders and create files in them, so that ownership is the only obstacle left.
    for (const std::string& folder : {dir.path().toStdString(), dotfiles(), settings()})
        ASSERT_EQ(::chmod(folder.c_str(), 0777), 0);
    std::ofstream(target(), std::ios::binary) << "[A]\r\nx=1\r\n";
    // The file belongs to the superuser but anyone may write to it, so permission to change the
    // contents is not what fails.
    ASSERT_EQ(::chmod(target().c_str(), 0666), 0);
    std::filesystem::create_symlink("../dotfiles/Sentinax.dat", link());

    // The identity is dropped in a child process, because setting the real, effective and saved
    // ids gives up the superuser for good and the parent still needs it.
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // The group changes first, since after the user id is dropped the process may no longer
        // change its group. Exit code 3 means this setup failed, 0 that the write was refused and
        // 1 that it went through.
        if (::setresgid(nobody, nobody, nobody) != 0 || ::setresuid(nobody, nobody, nobody) != 0)
            ::_exit(3);
        // The child leaves through _exit on these paths, so it neither goes on running the tests
        // nor destroys dir, which would delete the folder under the parent.
        try {
            IniFile(link()).write("A", "x", "2");
        } catch (const IniWriteError&) {
            ::_exit(0);
        }
        ::_exit(1);
    }
    int status = -1;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "exit " << WEXITSTATUS(status);

    struct stat info {};
    ASSERT_EQ(::stat(target().c_str(), &info), 0);
    // The owner is still the superuser, so the file was not swapped for one owned by the child.
    EXPECT_EQ(info.st_uid, 0u);
    EXPECT_EQ(bytesOf(target()), "[A]\r\nx=1\r\n");
    EXPECT_EQ(namesIn(dotfiles()), std::vector<std::string>{"Sentinax.dat"});
}

} // namespace
