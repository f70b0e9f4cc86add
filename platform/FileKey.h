#pragma once

#include <optional>
#include <string>

// The per-user protection key kept in a file only this user can read, under the data folder:
// where no keyring answers, and for what it protected before.
std::string fileKey(); // created on first use
std::optional<std::string> existingFileKey();
