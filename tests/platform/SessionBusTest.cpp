/*
 * Checks when disableSessionBusAutolaunch writes "disabled:" into DBUS_SESSION_BUS_ADDRESS. Each
 * row prepares a runtime folder with a socket, a plain file or nothing at the name bus, sets or
 * removes the address, calls the function and reads the variable back. An address already given,
 * or a real socket, must leave the variable as it was.
 */
#include "platform/SessionBus.h"
#include "support/ScopedEnvironment.h"

#include <QTemporaryDir>
#include <cstdlib>
#include <fstream>
#include <gtest/gtest.h>
#include <string>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

namespace {

// What stands at the bus path. File exists to show that the path being present is not enough: it
// has to be a socket.
enum class Bus { None, Socket, File };

// A listening socket at path, as a running user bus leaves it.
int listenAt(const std::string& path) {
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    // The structure starts zeroed and one byte is kept free, so the path stays terminated; a
    // longer path would be cut.
    path.copy(address.sun_path, sizeof(address.sun_path) - 1);
    if (fd < 0 || ::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof(address)) != 0 ||
        ::listen(fd, 1) != 0)
        ADD_FAILURE() << "cannot listen at " << path;
    return fd;
}

TEST(SessionBus, AutolaunchIsDisabledOnlyWhereNoBusCanBeFound) {
    const struct {
        const char* name;
        const char* address; // nullptr: unset
        Bus bus;
        const char* expected; // nullptr: still unset
    } cases[] = {
        {"no address, no user bus", nullptr, Bus::None, "disabled:"},
        {"empty address, no user bus", "", Bus::None, "disabled:"},
        {"no address, a file where the bus would be", nullptr, Bus::File, "disabled:"},
        {"no address, a user bus", nullptr, Bus::Socket, nullptr},
        {"an address", "unix:path=/run/user/1000/bus", Bus::None, "unix:path=/run/user/1000/bus"},
    };
    for (const auto& c : cases) {
        // A new folder for each row, so a socket from an earlier row is not found by a later one.
        QTemporaryDir runtime;
        const std::string bus = runtime.path().toStdString() + "/bus";
        int socket = -1;
        if (c.bus == Bus::Socket)
            socket = listenAt(bus);
        else if (c.bus == Bus::File)
            std::ofstream(bus) << "not a socket";
        ScopedEnvironment environment;
        environment.set("XDG_RUNTIME_DIR", runtime.path().toStdString());
        if (c.address)
            environment.set("DBUS_SESSION_BUS_ADDRESS", c.address);
        else
            environment.unset("DBUS_SESSION_BUS_ADDRESS");

        disableSessionBusAutolaunch();

        // Read only after the call; getenv gives nullptr for an unset variable, which differs from
        // an empty one.
        const char* address = std::getenv("DBUS_SESSION_BUS_ADDRESS");
        if (c.expected)
            EXPECT_STREQ(address, c.expected) << c.name;
        else
            EXPECT_EQ(address, nullptr) << c.name;
        // Closed only after the checks, so that the socket is listening during the call; -1 marks
        // rows that opened none.
        if (socket >= 0)
            ::close(socket);
    }
}

} // namespace
