#include "platform/DesktopFolder.h"
#include "platform/UserFolders.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

namespace {

// Every test leaves the shared temporary home as it found it.
class DesktopFolderTest : public ::testing::Test {
protected:
    void TearDown() override {
        QDir(home + "/Desktop").removeRecursively();
        QDir(home + "/Área de Trabalho").removeRecursively();
        QFile::remove(userDirsFile);
    }

    const QString home = QString::fromStdString(userHomeFolder());
    const QString userDirsFile = QString::fromStdString(userConfigFolder()) + "/user-dirs.dirs";
};

TEST_F(DesktopFolderTest, IsTheDesktopFolderWhenItExists) {
    ASSERT_TRUE(QDir().mkpath(home + "/Desktop"));
    EXPECT_EQ(userDesktopFolder(), (home + "/Desktop").toStdString());
}

TEST_F(DesktopFolderTest, FollowsTheLocalisedNameOfTheUserDirectories) {
    ASSERT_TRUE(QDir().mkpath(home + "/Área de Trabalho"));
    ASSERT_TRUE(QDir().mkpath(QString::fromStdString(userConfigFolder())));
    QFile file(userDirsFile);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("XDG_DESKTOP_DIR=\"$HOME/Área de Trabalho\"\n");
    file.close();

    EXPECT_EQ(userDesktopFolder(), (home + "/Área de Trabalho").toStdString());
}

TEST_F(DesktopFolderTest, IsTheHomeFolderWhenTheDesktopDoesNotExist) {
    EXPECT_EQ(userDesktopFolder(), home.toStdString());
}

} // namespace
