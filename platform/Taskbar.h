#pragma once

#include <QRect>

class QScreen;

// The height the desktop's panels take from the screen: screen height minus work-area height.
int taskbarHeight(const QRect& screenGeometry, const QRect& availableGeometry);

// The same for a screen; 0 without one.
int taskbarHeight(const QScreen* screen);
