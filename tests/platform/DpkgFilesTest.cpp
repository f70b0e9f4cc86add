/*
 * Checks when dpkgListsFile says that a package owns a file, using a small database and file tree
 * built in a temporary folder. The constructor creates the tree and writes one list per package
 * through lista; the tests then only query it.
 */
#include "platform/DpkgFiles.h"

#include <QTemporaryDir>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>

namespace {

namespace fs = std::filesystem;

// A dpkg database as dpkg leaves it, in a folder that also holds the files it lists: a merged
// /usr, where bin is a link to usr/bin, and a package that lists its program under bin/.
class DpkgFilesTest : public ::testing::Test {
protected:
    DpkgFilesTest() {
        // The folders come first because std::ofstream does not create them and would fail without
        // a word.
        fs::create_directories(raiz / "var/lib/dpkg/info");
        fs::create_directories(raiz / "usr/bin");
        fs::create_directory_symlink("usr/bin", raiz / "bin");
        for (const char* programa :
             {"usr/bin/sentinax", "usr/bin/antigo", "usr/bin/sentinax-diag", "sentinax"})
            std::ofstream(raiz / programa) << "programa";
        lista("sentinax",
              {"/.", raiz.string(), (raiz / "usr").string(), (raiz / "usr/bin").string(),
               (raiz / "usr/bin/sentinax").string(), (raiz / "usr/bin/sentinax-diag").string()});
        lista("antigo", {(raiz / "bin/antigo").string()});
    }

    void lista(const std::string& pacote, const std::vector<std::string>& arquivos) {
        std::ofstream saida(banco / "info" / (pacote + ".list"));
        for (const std::string& arquivo : arquivos)
            saida << arquivo << '\n';
    }

    const QTemporaryDir pasta;
    // Members are initialised in this order, so the folder exists when canonical resolves it.
    // Resolving links here keeps a linked temporary path from affecting the comparisons.
    const fs::path raiz = fs::canonical(pasta.path().toStdString());
    const fs::path banco = raiz / "var/lib/dpkg";
};

TEST_F(DpkgFilesTest, FindsWhatThePackageListsAndNothingElse) {
    struct Caso {
        const char* nome;
        std::string pacote;
        std::string arquivo;
        bool listado;
    };
    // Links are followed on both sides: antigo is listed under bin/ and found under usr/bin/, and
    // sentinax the other way round. "sentinax-d" fails because a whole entry must match, not the
    // start of sentinax-diag. "../info/sentinax" would lead back to the real sentinax.list, so its
    // false result shows that the name itself is refused.
    const Caso casos[] = {
        {"listed as it is", "sentinax", (raiz / "usr/bin/sentinax").string(), true},
        {"another file of the package", "sentinax", (raiz / "usr/bin/sentinax-diag").string(),
         true},
        {"listed through the merged /usr", "antigo", (raiz / "usr/bin/antigo").string(), true},
        {"a copy of the same name elsewhere", "sentinax", (raiz / "sentinax").string(), false},
        {"reached through a link the list does not name", "sentinax",
         (raiz / "bin/sentinax").string(), true},
        {"another package's file", "antigo", (raiz / "usr/bin/sentinax").string(), false},
        {"a package not installed", "outro", (raiz / "usr/bin/sentinax").string(), false},
        {"a name that is only the start of a listed one", "sentinax",
         (raiz / "usr/bin/sentinax-d").string(), false},
        {"a relative path", "sentinax", "usr/bin/sentinax", false},
        {"nothing", "sentinax", "", false},
        {"a package name that is a path", "../info/sentinax", (raiz / "usr/bin/sentinax").string(),
         false},
    };
    for (const Caso& caso : casos)
        EXPECT_EQ(dpkgListsFile(banco.string(), caso.pacote, caso.arquivo), caso.listado)
            << caso.nome;
}

// A database folder that does not exist gives a plain false; an exception would fail the test.
TEST_F(DpkgFilesTest, AMissingDatabaseListsNothing) {
    EXPECT_FALSE(dpkgListsFile((raiz / "ausente").string(), "sentinax",
                               (raiz / "usr/bin/sentinax").string()));
}

} // namespace
