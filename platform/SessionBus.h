#pragma once

// Where no session bus can be found, tells every D-Bus client in this process and in the programs
// it starts (Qt, libdbus, GLib) that there is none, so that none of them launches one: a bus
// started on our behalf would outlive us. Call before anything connects to D-Bus.
void disableSessionBusAutolaunch();

// Whether this process was told so: there is no session bus to ask.
bool sessionBusDisabled();
