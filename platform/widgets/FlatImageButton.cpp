/*
 * Paints a button from a picture resource and adds Return and Enter to the keys that press it;
 * Space, the mouse and the pressed state are left to QAbstractButton. The pictures are kept as
 * resource names and drawn from them at each paint, so changing them takes no more than a repaint.
 */
#include "platform/widgets/FlatImageButton.h"

#include "platform/widgets/FocusRing.h"
#include "platform/widgets/Pictures.h"

#include <QKeyEvent>
#include <QPainter>

FlatImageButton::FlatImageButton(QWidget* parent, const QString& picture,
                                 const QString& disabledPicture)
    : QAbstractButton(parent), picture_(picture), disabledPicture_(disabledPicture) {
    setFocusPolicy(Qt::TabFocus);
    setCursor(Qt::PointingHandCursor);
}

void FlatImageButton::setPictures(const QString& picture, const QString& disabledPicture) {
    picture_ = picture;
    disabledPicture_ = disabledPicture;
    update();
}

void FlatImageButton::paintEvent(QPaintEvent*) {
    const QString& shown =
        !isEnabled() && !disabledPicture_.isEmpty() ? disabledPicture_ : picture_;
    QPainter painter(this);
    if (!shown.isEmpty()) {
        // The one-pixel shift of a pressed button is for the picture alone; restoring before the
        // ring is drawn keeps the ring still.
        painter.save();
        if (isDown())
            painter.translate(0, 1);
        drawPicture(painter, rect(), shown);
        painter.restore();
    }
    if (hasFocus())
        drawFocusRing(painter, rect());
}

void FlatImageButton::keyPressEvent(QKeyEvent* event) {
    // A button has no default action of the window to give Enter to: Enter presses the button.
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) &&
        (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
        if (!event->isAutoRepeat())
            click();
        // Repeats of a held key are accepted without a click, so they do not travel on to the
        // parent.
        event->accept();
        return;
    }
    QAbstractButton::keyPressEvent(event);
}
