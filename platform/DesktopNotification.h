#pragma once

#include <QImage>
#include <QString>
#include <functional>

class QObject;

// One notification for the desktop's notification service (org.freedesktop.Notifications).
struct DesktopNotice {
    QString appName;
    // The icon's name in the installed icon theme, which desktops group and badge by.
    QString iconName;
    // The icon itself, for copies whose icon is not installed (the image-data hint).
    QImage icon;
    // The menu entry's name without ".desktop" (the desktop-entry hint).
    QString desktopEntry;
    QString summary;
    // Plain text: servers that read markup are given it escaped.
    QString body;
    // 0: until the user dismisses it, where the desktop allows.
    int timeoutMs = -1;
    // With onOpen set, the notification offers a default action and "Abrir", both running it.
    std::function<void()> onOpen;
};

// Sends the notice without waiting for the answer. onFailure runs later, on context's thread, when
// no notification service answers or it refuses the notice; nothing runs once context is gone.
void showDesktopNotification(const DesktopNotice& notice, QObject* context,
                             std::function<void()> onFailure);
