/*
 * Draws picture resources, on their own or as the content of a widget. PictureBox paints directly
 * until drawOnceOver() sets a backdrop; from then on paintEvent() can show a pixmap kept by
 * drawn(), which is made anew when the size or density differs and after the resource or backdrop
 * is set.
 */
#include "platform/widgets/Pictures.h"

#include <QPainter>
#include <QPixmap>
#include <QSvgRenderer>
#include <cmath>

void drawPicture(QPainter& painter, const QRect& target, const QString& resource) {
    if (resource.endsWith(QLatin1String(".svg"), Qt::CaseInsensitive)) {
        QSvgRenderer renderer(resource);
        renderer.render(&painter, target);
        return;
    }
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawPixmap(target, QPixmap(resource));
}

PictureBox::PictureBox(QWidget* parent, const QString& resource)
    : QWidget(parent), resource_(resource) {
    // Mouse events pass through to whatever lies under the picture.
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void PictureBox::setResource(const QString& resource) {
    resource_ = resource;
    // A null pixmap marks the drawing as stale; the next paint that uses it makes it anew.
    drawn_ = {};
    update();
}

void PictureBox::drawOnceOver(const QColor& backdrop) {
    backdrop_ = backdrop;
    drawn_ = {};
    update();
}

void PictureBox::paintEvent(QPaintEvent*) {
    if (resource_.isEmpty())
        return;
    QPainter painter(this);
    if (!backdrop_) {
        drawPicture(painter, rect(), resource_);
        return;
    }
    // The drawing lands pixel for pixel where the box starts on a whole device pixel, unturned.
    const QTransform device = painter.deviceTransform();
    // Rotation, unequal scales or a fractional offset would resample the pixmap and blur it, so in
    // those cases the picture is drawn directly.
    if (device.type() <= QTransform::TxScale && device.m11() == device.m22() &&
        device.dx() == std::round(device.dx()) && device.dy() == std::round(device.dy())) {
        painter.drawPixmap(0, 0, drawn(device.m11()));
    } else {
        drawPicture(painter, rect(), resource_);
    }
}

// The same steps as painting over the backdrop itself, so the same pixels at any density.
const QPixmap& PictureBox::drawn(qreal devicePixelRatio) {
    if (drawn_.isNull() || drawnSize_ != size() || drawn_.devicePixelRatio() != devicePixelRatio) {
        drawnSize_ = size();
        // Sized in device pixels: a box of 100 by 50 at density 1.5 needs 150 by 75. With the
        // ratio set below, rect() in logical units still fills it.
        drawn_ = QPixmap((QSizeF(size()) * devicePixelRatio).toSize());
        drawn_.setDevicePixelRatio(devicePixelRatio);
        drawn_.fill(*backdrop_);
        QPainter painter(&drawn_);
        drawPicture(painter, rect(), resource_);
    }
    return drawn_;
}
