#include "platform/SessionBus.h"

#include <cstdlib>
#include <cstring>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// An address no D-Bus library can open: a connection fails at once, where no address at all would
// launch a bus.
constexpr char disabledAddress[] = "disabled:";

// Where libdbus and GLib look when no address is given: a socket of ours at $XDG_RUNTIME_DIR/bus.
bool userBusSocketExists() {
    const char* runtime = std::getenv("XDG_RUNTIME_DIR");
    if (!runtime || !*runtime)
        return false;
    const std::string bus = std::string(runtime) + "/bus";
    struct stat status;
    return ::lstat(bus.c_str(), &status) == 0 && S_ISSOCK(status.st_mode) &&
           status.st_uid == ::getuid();
}

} // namespace

void disableSessionBusAutolaunch() {
    const char* address = std::getenv("DBUS_SESSION_BUS_ADDRESS");
    if ((address && *address) || userBusSocketExists())
        return;
    ::setenv("DBUS_SESSION_BUS_ADDRESS", disabledAddress, 1);
}

bool sessionBusDisabled() {
    const char* address = std::getenv("DBUS_SESSION_BUS_ADDRESS");
    return address && std::strcmp(address, disabledAddress) == 0;
}
