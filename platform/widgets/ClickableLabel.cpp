/*
 * Turns mouse and key events on a label into clicked(). A press records whether it was the left
 * button, and the release checks that record and the pointer's position; keys go through click()
 * and count only once the label has a focus policy, which actWithKeyboard() gives it.
 */
#include "platform/widgets/ClickableLabel.h"

#include "platform/widgets/FocusRing.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

ClickableLabel::ClickableLabel(QWidget* parent) : QLabel(parent) {
    setCursor(Qt::PointingHandCursor);
}

void ClickableLabel::actWithKeyboard() {
    setFocusPolicy(Qt::TabFocus);
}

void ClickableLabel::click() {
    Q_EMIT clicked();
}

void ClickableLabel::mousePressEvent(QMouseEvent* event) {
    pressed_ = event->button() == Qt::LeftButton;
    event->accept();
}

void ClickableLabel::mouseReleaseEvent(QMouseEvent* event) {
    const bool click = pressed_ && event->button() == Qt::LeftButton &&
                       rect().contains(event->position().toPoint());
    // Cleared before the signal goes out, so one press yields at most one click.
    pressed_ = false;
    event->accept();
    if (click)
        Q_EMIT clicked();
}

void ClickableLabel::enterEvent(QEnterEvent* event) {
    QLabel::enterEvent(event);
    Q_EMIT entered();
}

void ClickableLabel::leaveEvent(QEvent* event) {
    QLabel::leaveEvent(event);
    Q_EMIT left();
}

void ClickableLabel::keyPressEvent(QKeyEvent* event) {
    const bool activates = event->key() == Qt::Key_Space || event->key() == Qt::Key_Return ||
                           event->key() == Qt::Key_Enter;
    // Enter on the number pad arrives with KeypadModifier set, so that one modifier is let
    // through.
    if (focusPolicy() == Qt::NoFocus || !activates ||
        (event->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier) {
        QLabel::keyPressEvent(event);
        return;
    }
    // A held key's repeats are swallowed too, but only the first press clicks.
    event->accept();
    if (!event->isAutoRepeat())
        click();
}

void ClickableLabel::paintEvent(QPaintEvent* event) {
    QLabel::paintEvent(event);
    if (hasFocus()) {
        QPainter painter(this);
        drawFocusRing(painter, rect());
    }
}
