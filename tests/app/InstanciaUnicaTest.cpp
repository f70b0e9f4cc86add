/*
 * Checks the single-instance lock between real processes, including its release on a crash, the
 * replacement of a foreign lock file and the path chosen for each display. A forked helper holds
 * the lock while the test process probes it and tries to take it.
 */
#include "platform/SingleInstance.h"

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// The lock file of this test's session, as the client computes it at start.
std::string caminho() {
    const char* runtime = std::getenv("XDG_RUNTIME_DIR");
    const char* display = std::getenv("DISPLAY");
    return SingleInstanceLock::lockPathFor(runtime ? runtime : "", display ? display : "");
}

// A second, real process that takes the lock and keeps it until killed.
pid_t startHolder() {
    // The pipe carries one byte, 'y' or 'n', by which the child tells whether it got the lock.
    int ready[2];
    if (::pipe(ready) != 0)
        return -1;
    // The child must never return into the test framework, so it leaves only through _exit() or a
    // signal. Its lock object stays alive while it pauses.
    const pid_t pid = ::fork();
    if (pid == 0) {
        SingleInstanceLock lock(caminho());
        const char answer = lock.acquire() ? 'y' : 'n';
        if (::write(ready[1], &answer, 1) != 1)
            ::_exit(1);
        ::pause();
        ::_exit(0);
    }
    char answer = 0;
    // Blocks until the child has tried the lock, so the caller does not probe too early.
    const bool answered = ::read(ready[0], &answer, 1) == 1;
    ::close(ready[0]);
    ::close(ready[1]);
    return answered && answer == 'y' ? pid : -1;
}

TEST(InstanciaUnica, AnotherProcessHoldingTheLockIsFoundUntilItDies) {
    EXPECT_FALSE(SingleInstanceLock(caminho()).heldElsewhere());
    const pid_t holder = startHolder();
    ASSERT_GT(holder, 0);
    EXPECT_TRUE(SingleInstanceLock(caminho()).heldElsewhere());
    SingleInstanceLock mine(caminho());
    EXPECT_FALSE(mine.acquire());

    // A crash must not leave a stale lock behind.
    ::kill(holder, SIGKILL);
    ::waitpid(holder, nullptr, 0);
    // The wait before this line matters: once the child is reaped it has surely ended and its lock
    // is gone.
    EXPECT_FALSE(SingleInstanceLock(caminho()).heldElsewhere());
    // The same object that was refused earlier can try again and succeed.
    EXPECT_TRUE(mine.acquire());
}

TEST(InstanciaUnica, TestingDoesNotTakeTheLock) {
    EXPECT_FALSE(SingleInstanceLock(caminho()).heldElsewhere());
    // The second probe would fail if the first had left the lock taken.
    EXPECT_FALSE(SingleInstanceLock(caminho()).heldElsewhere());
    SingleInstanceLock lock(caminho());
    EXPECT_TRUE(lock.acquire());
}

// A lock file put there by someone else is neither followed nor locked: the user's own replaces it.
TEST(InstanciaUnica, ALockFileThatIsNotTheUsersOwnIsReplaced) {
    const std::string path = caminho();
    const std::string planted = path + ".alheio";
    const std::pair<const char*, std::function<void()>> cases[] = {
        {"a link", [&] { std::filesystem::create_symlink(planted, path); }},
        {"a file others may write", [&] { std::filesystem::copy_file(planted, path); }},
    };
    for (const auto& [name, place] : cases) {
        // The path must be free first, since creating a link or copying fails on an existing file.
        std::filesystem::remove(path);
        std::ofstream(planted) << "alheio";
        // Set explicitly because the umask would narrow the mode; the copy takes over these
        // permissions.
        ASSERT_EQ(::chmod(planted.c_str(), 0666), 0);
        place();
        {
            SingleInstanceLock lock(caminho());
            EXPECT_TRUE(lock.acquire()) << name;
            EXPECT_TRUE(SingleInstanceLock(caminho()).heldElsewhere()) << name;
        }
        struct stat info {};
        // lstat() looks at the path itself, so a link left in place would fail the regular-file
        // check.
        ASSERT_EQ(::lstat(path.c_str(), &info), 0) << name;
        EXPECT_TRUE(S_ISREG(info.st_mode)) << name;
        EXPECT_EQ(info.st_mode & 0777, 0600u) << name;
        // Still the six bytes of "alheio": nothing was written through the link.
        EXPECT_EQ(std::filesystem::file_size(planted), 6u) << name;
        std::filesystem::remove(planted);
    }
}

TEST(InstanciaUnica, EachDisplayHasItsOwnLock) {
    const std::string first = SingleInstanceLock::lockPathFor("/run/user/1000", ":91");
    EXPECT_EQ(first.rfind("/run/user/1000/", 0), 0u);
    EXPECT_NE(SingleInstanceLock::lockPathFor("/run/user/1000", ":92"), first);
    EXPECT_NE(SingleInstanceLock::lockPathFor("/run/user/1000", ""), first);
    // Slashes in the display name must not lead the path out of the runtime folder.
    EXPECT_EQ(SingleInstanceLock::lockPathFor("/run/user/1000", "../../etc/x").find("/../"),
              std::string::npos);
    // A relative runtime folder is no place for it.
    EXPECT_EQ(SingleInstanceLock::lockPathFor("run", ":91").rfind("/tmp/sentinax-", 0), 0u);
}

} // namespace
