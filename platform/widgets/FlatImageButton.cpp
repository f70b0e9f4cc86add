#include "platform/widgets/FlatImageButton.h"

#include "platform/widgets/Pictures.h"

#include <QPainter>

FlatImageButton::FlatImageButton(QWidget* parent, const QString& picture,
                                 const QString& disabledPicture)
    : QAbstractButton(parent), picture_(picture), disabledPicture_(disabledPicture) {
    setFocusPolicy(Qt::NoFocus);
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
    if (shown.isEmpty())
        return;
    QPainter painter(this);
    if (isDown())
        painter.translate(0, 1);
    drawPicture(painter, rect(), shown);
}
