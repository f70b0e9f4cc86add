/*
 * Reports a click when the left button is released inside the label; a press dragged outside
 * before release does not count.
 */
#include "account/RotuloClicavel.h"

#include <QMouseEvent>

RotuloClicavel::RotuloClicavel(const QString& texto, QWidget* parent) : QLabel(texto, parent) {
    setCursor(Qt::PointingHandCursor);
}

void RotuloClicavel::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        Q_EMIT clicado();
    QLabel::mouseReleaseEvent(event);
}
