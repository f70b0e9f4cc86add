#pragma once

#include "platform/UserFolders.h"

#include <optional>
#include <string>

// The per-user protection key kept in a file only this user can read, in a folder of its own under
// the user's data folder: where no keyring answers, and for what it protected before.
std::string fileKeyFolder(const UserFolders& folders);
// In the folder fileKeyFolder names.
std::string fileKey(const std::string& folder); // created on first use
std::optional<std::string> existingFileKey(const std::string& folder);
