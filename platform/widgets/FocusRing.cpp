/*
 * Strokes two nested rounded rectangles inside the given area and leaves the painter's state as it
 * was.
 */
#include "platform/widgets/FocusRing.h"

#include <QPainter>
#include <QPen>

namespace {

const QColor ringColour(0xf2, 0xa3, 0x3a);
constexpr qreal ringWidth = 2;
constexpr qreal innerWidth = 1.5;
constexpr qreal radius = 3;

} // namespace

void drawFocusRing(QPainter& painter, const QRect& area) {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setBrush(Qt::NoBrush);
    // Half the pen's width falls on each side of its path, so this inset keeps the line within the
    // area.
    const QRectF outer =
        QRectF(area).adjusted(ringWidth / 2, ringWidth / 2, -ringWidth / 2, -ringWidth / 2);
    painter.setPen(QPen(ringColour, ringWidth));
    painter.drawRoundedRect(outer, radius, radius);
    painter.setPen(QPen(Qt::white, innerWidth));
    // Orange covers 0 to 2 from the edge; the white path lies at 1 + 1.75 = 2.75 and covers 2 to
    // 3.5, so the lines touch without overlapping.
    const qreal inset = ringWidth / 2 + innerWidth / 2;
    painter.drawRoundedRect(outer.adjusted(inset, inset, -inset, -inset), radius - 1, radius - 1);
    painter.restore();
}
