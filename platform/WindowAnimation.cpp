/*
 * Computes, without keeping any state, which rectangle of a window is uncovered at a given
 * progress. Blend is tested first, then centre; otherwise the two axes are worked out separately,
 * so one flag for each axis together roll the window in from a corner.
 */
#include "platform/WindowAnimation.h"

#include <algorithm>
#include <cmath>

namespace {

int grown(int full, double progress) {
    const double clamped = std::clamp(progress, 0.0, 1.0);
    return std::max(1, static_cast<int>(std::lround(full * clamped)));
}

// The revealed span along one axis: from the start edge, from the end edge, or all of it.
std::pair<int, int> span(bool fromStart, bool fromEnd, int full, double progress) {
    const int length = grown(full, progress);
    if (fromStart)
        return {0, length};
    // A width of 200 at progress 0.25 has length 50 and so starts at 150, which keeps the far edge
    // fixed.
    if (fromEnd)
        return {full - length, length};
    return {0, full};
}

} // namespace

QRect revealedRect(std::uint32_t flags, const QSize& size, double progress) {
    if (flags & animationFlags::blend)
        return QRect(QPoint(0, 0), size);
    if (flags & animationFlags::centre) {
        QRect area(0, 0, grown(size.width(), progress), grown(size.height(), progress));
        area.moveCenter(QRect(QPoint(0, 0), size).center());
        return area;
    }
    const auto [left, width] = span(flags & animationFlags::leftToRight,
                                    flags & animationFlags::rightToLeft, size.width(), progress);
    const auto [top, height] = span(flags & animationFlags::topDown,
                                    flags & animationFlags::bottomUp, size.height(), progress);
    return QRect(left, top, width, height);
}
