#pragma once

#include <QString>
#include <functional>

// Shows a text through the desktop's notification service (org.freedesktop.Notifications), where
// a window cannot place itself (Wayland). With onClick set, clicking the notification runs it.
// Returns false when no notification service answers.
bool showDesktopNotification(const QString& title, const QString& body, int timeoutMs,
                             std::function<void()> onClick);
