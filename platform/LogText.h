#pragma once

#include <QString>

// Text from outside (a service's answer) as one line of the log: control characters, a line break
// among them, become blanks, so that nobody can forge a line; a long text is cut short with "…".
QString logText(const QString& text);
