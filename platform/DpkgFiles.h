#pragma once

#include <string>

// Where dpkg keeps what it installed, on Debian and its derivatives.
inline constexpr const char* kDpkgAdminDir = "/var/lib/dpkg";

// Whether the dpkg database in adminDir lists file among the files of package, as `dpkg -S` would
// tell. Entries that end in the file's name are compared after resolving links too, so that a
// merged /usr still finds /usr/bin/x listed as /bin/x. A missing or unreadable database, or a
// package not installed, lists nothing.
bool dpkgListsFile(const std::string& adminDir, const std::string& package,
                   const std::string& file);
