#pragma once

// The log, on standard error: every line starts with its date and time, and the info lines of the
// program's categories (sentinax.*: each check, version check and logo download) are written only
// when detalhado (--verbose). QT_LOGGING_RULES and QT_MESSAGE_PATTERN still take precedence.
void prepararRegistro(bool detalhado);
