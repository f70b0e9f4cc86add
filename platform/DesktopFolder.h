#pragma once

#include <string>

// The user's Desktop folder as the desktop names it (XDG user directories, localised names
// included). The given home folder when none can be determined or the named folder does not exist,
// so that a download meant for the Desktop always has an existing folder to go to.
std::string userDesktopFolder(const std::string& homeFolder);
