#pragma once

#include <cstdint>

class QWidget;

// Shows the window without activating it and animates it in over the duration, as the flags of
// platform/WindowAnimation.h describe: its opacity for blend, a growing mask otherwise.
void showAnimated(QWidget& window, std::uint32_t flags, int durationMs);
