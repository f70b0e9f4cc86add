#pragma once

#include <QRect>
#include <QString>
#include <QWidget>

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

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString resource_;
};
