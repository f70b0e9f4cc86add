#pragma once

#include <QAbstractButton>
#include <QString>

// A flat button drawn from a picture (SVG or bitmap resource), with the hand cursor and without
// keyboard focus. An optional second picture is shown while the button is disabled; with no
// picture at all the button draws nothing and only takes clicks.
class FlatImageButton : public QAbstractButton {
    Q_OBJECT
public:
    explicit FlatImageButton(QWidget* parent = nullptr, const QString& picture = {},
                             const QString& disabledPicture = {});

    void setPictures(const QString& picture, const QString& disabledPicture = {});

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString picture_;
    QString disabledPicture_;
};
