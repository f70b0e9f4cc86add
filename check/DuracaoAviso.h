#pragma once

#include <QString>
#include <optional>

// The alert's display time chosen on the notifications page ("05", "10", "15" seconds) in
// milliseconds; nothing when the text is not a whole number of seconds the alert can count.
std::optional<int> duracaoAvisoEmMs(const QString& segundos);
