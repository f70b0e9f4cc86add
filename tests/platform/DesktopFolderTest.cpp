/*
 * Checks which folder userDesktopFolder picks for a given home: the existing desktop folder, under
 * its plain or localised name, or else the home itself. The tests build the folders they need, and
 * TearDown removes them because the home is shared.
 */
#include "platform/DesktopFolder.h"
#include "support/PastasDeTeste.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Every test leaves the shared temporary home as it found it. The desktop names its folders in
// the home and configuration folders the environment gives (PastasDeTeste puts the test's there).
class DesktopFolderTest : public ::testing::Test {
protected:
    void TearDown() override {
        QDir(home + "/Desktop").removeRecursively();
        QDir(home + "/Área de Trabalho").removeRecursively();
        QFile::remove(userDirsFile);
    }

    const QString home = QString::fromStdString(pastasDeTeste().home);
    const QString userDirsFile = QString::fromStdString(pastasDeTeste().config) + "/user-dirs.dirs";
};

TEST_F(DesktopFolderTest, IsTheDesktopFolderWhenItExists) {
    ASSERT_TRUE(QDir().mkpath(home + "/Desktop"));
    EXPECT_EQ(userDesktopFolder(home.toStdString()), (home + "/Desktop").toStdString());
}

TEST_F(DesktopFolderTest, FollowsTheLocalisedNameOfTheUserDirectories) {
    ASSERT_TRUE(QDir().mkpath(home + "/Área de Trabalho"));
    ASSERT_TRUE(QDir().mkpath(QString::fromStdString(pastasDeTeste().config)));
    QFile file(userDirsFile);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("XDG_DESKTOP_DIR=\"$HOME/Área de Trabalho\"\n");
    // Closing flushes the line to disk; before that the lookup could read an empty file. $HOME is
    // written literally and is left for the reader of the file to expand.
    file.close();

    EXPECT_EQ(userDesktopFolder(home.toStdString()), (home + "/Área de Trabalho").toStdString());
}

TEST_F(DesktopFolderTest, IsTheGivenHomeFolderWhenTheDesktopDoesNotExist) {
    EXPECT_EQ(userDesktopFolder(home.toStdString()), home.toStdString());
    // A second home, unlike the one in the environment, shows that the fallback returns the
    // argument.
    const QTemporaryDir outraPasta;
    EXPECT_EQ(userDesktopFolder(outraPasta.path().toStdString()), outraPasta.path().toStdString());
}

} // namespace
