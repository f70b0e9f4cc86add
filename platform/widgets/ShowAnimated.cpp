/*
 * Shows a window and, when the flags ask for it, starts a growing mask or a rising opacity on it,
 * then returns while the event loop runs the animation. The animation is a child of the window and
 * deletes itself when it stops, so it cannot outlive the window it changes.
 */
#include "platform/widgets/ShowAnimated.h"

#include "platform/WindowAnimation.h"

#include <QPropertyAnimation>
#include <QRegion>
#include <QVariantAnimation>
#include <QWidget>

namespace {

constexpr std::uint32_t directions = animationFlags::leftToRight | animationFlags::rightToLeft |
                                     animationFlags::topDown | animationFlags::bottomUp;

// Only the mask grows: the whole window is drawn when it is shown, and what the mask uncovers is
// exposed by the window system and shown from that drawing. A frame paints nothing.
void showMasked(QWidget& window, std::uint32_t flags, int durationMs) {
    // The starting mask goes on before show(), or the whole window could flash up first.
    window.setMask(QRegion(revealedRect(flags, window.size(), 0.0)));
    window.show();
    auto* animation = new QVariantAnimation(&window);
    animation->setStartValue(0.0);
    animation->setEndValue(1.0);
    animation->setDuration(durationMs);
    // The window's size is read at each step, so a resize during the animation is followed.
    QObject::connect(animation, &QVariantAnimation::valueChanged, &window,
                     [&window, flags](const QVariant& progress) {
                         window.setMask(
                             QRegion(revealedRect(flags, window.size(), progress.toDouble())));
                     });
    // A mask left in place would cut off whatever area the window later grows into.
    QObject::connect(animation, &QVariantAnimation::finished, &window,
                     [&window] { window.clearMask(); });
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

void showAnimated(QWidget& window, std::uint32_t flags, int durationMs) {
    window.setAttribute(Qt::WA_ShowWithoutActivating);
    // Blend wins over the other flags: combined with a direction, the window fades in.
    if (flags & animationFlags::blend)
        showFading(window, durationMs);
    else if (flags & (animationFlags::centre | directions))
        showMasked(window, flags, durationMs);
    else
        window.show();
}
