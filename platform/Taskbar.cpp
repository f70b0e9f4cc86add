/*
 * Subtracts heights: a screen 1080 high with 1040 available gives 40.
 */
#include "platform/Taskbar.h"

#include <QScreen>

int taskbarHeight(const QRect& screenGeometry, const QRect& availableGeometry) {
    return screenGeometry.height() - availableGeometry.height();
}

int taskbarHeight(const QScreen* screen) {
    return screen ? taskbarHeight(screen->geometry(), screen->availableGeometry()) : 0;
}
