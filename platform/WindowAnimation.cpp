#include "platform/WindowAnimation.h"

#include <QPropertyAnimation>
#include <QRegion>
#include <QVariantAnimation>
#include <QWidget>
#include <algorithm>
#include <cmath>

namespace {

constexpr std::uint32_t directions = animationFlags::leftToRight | animationFlags::rightToLeft |
                                     animationFlags::topDown | animationFlags::bottomUp;

int grown(int full, double progress) {
    const double clamped = std::clamp(progress, 0.0, 1.0);
    return std::max(1, static_cast<int>(std::lround(full * clamped)));
}

// The revealed span along one axis: from the start edge, from the end edge, or all of it.
std::pair<int, int> span(bool fromStart, bool fromEnd, int full, double progress) {
    const int length = grown(full, progress);
    if (fromStart)
        return {0, length};
    if (fromEnd)
        return {full - length, length};
    return {0, full};
}

void showMasked(QWidget& window, std::uint32_t flags, int durationMs) {
    window.setMask(QRegion(revealedRect(flags, window.size(), 0.0)));
    window.show();
    auto* animation = new QVariantAnimation(&window);
    animation->setStartValue(0.0);
    animation->setEndValue(1.0);
    animation->setDuration(durationMs);
    QObject::connect(animation, &QVariantAnimation::valueChanged, &window,
                     [&window, flags](const QVariant& progress) {
                         window.setMask(
                             QRegion(revealedRect(flags, window.size(), progress.toDouble())));
                         // The newly revealed part was never drawn: no expose comes for it.
                         window.update();
                     });
    QObject::connect(animation, &QVariantAnimation::finished, &window, [&window] {
        window.clearMask();
        window.update();
    });
    animation->start(QAbstractAnimation::DeleteWhenStopped);
}

void showFading(QWidget& window, int durationMs) {
    window.setWindowOpacity(0.0);
    window.show();
    auto* animation = new QPropertyAnimation(&window, "windowOpacity", &window);
    animation->setStartValue(0.0);
    animation->setEndValue(1.0);
    animation->setDuration(durationMs);
    animation->start(QAbstractAnimation::DeleteWhenStopped);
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

void showAnimated(QWidget& window, std::uint32_t flags, int durationMs) {
    window.setAttribute(Qt::WA_ShowWithoutActivating);
    if (flags & animationFlags::blend)
        showFading(window, durationMs);
    else if (flags & (animationFlags::centre | directions))
        showMasked(window, flags, durationMs);
    else
        window.show();
}
