/*
 * Kills a child process that rewrites one key without pause, then reads the file in the parent, to
 * show that a write replaces the file as a whole.
 */
#include "settings/IniFile.h"

#include <QTemporaryDir>
#include <csignal>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace {

// A writer killed at an arbitrary moment must leave the previous or the new file, never a
// truncated or empty one.
TEST(IniCrashSafety, AKilledWriterLeavesAWholeFile) {
    QTemporaryDir dir;
    const std::string path = dir.filePath("Sentinax.dat").toStdString();
    // Both texts have 1500 characters, under the 2047 that a read returns, so a shorter result can
    // only mean a damaged file.
    const std::string a(1500, 'a');
    const std::string b(1500, 'b');
    IniFile(path).write("Acesso", "Plano", "1");
    IniFile(path).write("Aviso", "Texto", a);

    for (int round = 0; round < 25; ++round) {
        const pid_t writer = ::fork();
        if (writer == 0) {
            IniFile ini(path);
            for (int i = 0;; ++i)
                ini.write("Aviso", "Texto", i % 2 ? a : b);
        }
        // The delay grows from 500 to 17300 microseconds over the 25 rounds, so the kill lands at
        // different points of a write.
        std::this_thread::sleep_for(std::chrono::microseconds(500 + 700 * round));
        ::kill(writer, SIGKILL);
        ::waitpid(writer, nullptr, 0);

        IniFile ini(path);
        EXPECT_EQ(ini.read("Acesso", "Plano"), "1") << "round " << round;
        const std::string text = ini.read("Aviso", "Texto");
        EXPECT_TRUE(text == a || text == b) << "round " << round << ": " << text.size();
    }
}

} // namespace
