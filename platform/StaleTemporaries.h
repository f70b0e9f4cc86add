#pragma once

#include <string>
#include <string_view>

// A writer killed between creating its temporary file (prefix + six mkstemp characters) and
// renaming it leaves the file behind. This removes those of this user's regular files in the
// folder, unchanged for an hour: a writer still at work has touched its own just now, and anything
// else is left alone. Best effort: what cannot be removed stays.
void removeStaleTemporaries(const std::string& folder, std::string_view prefix);
