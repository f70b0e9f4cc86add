#include "platform/widgets/Pictures.h"

#include <QPainter>
#include <QPixmap>
#include <QSvgRenderer>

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
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void PictureBox::setResource(const QString& resource) {
    resource_ = resource;
    update();
}

void PictureBox::paintEvent(QPaintEvent*) {
    if (resource_.isEmpty())
        return;
    QPainter painter(this);
    drawPicture(painter, rect(), resource_);
}
