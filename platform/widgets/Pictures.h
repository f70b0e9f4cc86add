#pragma once

#include <QColor>
#include <QPixmap>
#include <QRect>
#include <QString>
#include <QWidget>
#include <optional>

class QPainter;

// Draws a resource picture into the rectangle: SVG crisp at any density, bitmaps scaled smoothly.
void drawPicture(QPainter& painter, const QRect& target, const QString& resource);

// A picture control that fills itself with one resource picture (a window's or page's background).
class PictureBox : public QWidget {
    Q_OBJECT
public:
    explicit PictureBox(QWidget* parent = nullptr, const QString& resource = {});
    void setResource(const QString& resource);
    const QString& resource() const { return resource_; }

    // From now on the picture is drawn once per size and density, over the colour that lies under
    // the box, and each paint shows that drawing: for a picture painted again and again, as an
    // animated window's background. The pixels are those of a picture drawn over that colour.
    void drawOnceOver(const QColor& backdrop);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    const QPixmap& drawn(qreal devicePixelRatio);

    QString resource_;
    std::optional<QColor> backdrop_;
    QPixmap drawn_;
    QSize drawnSize_;
};
