#pragma once

#include <QAbstractButton>
#include <QString>

// A flat button drawn from a picture (SVG or bitmap resource), with the hand cursor. It takes the
// keyboard focus with Tab only, so a click leaves the focus where it was; focused, it shows a ring
// and Space, Enter and Return press it. An optional second picture is shown while the button is
// disabled; with no picture at all the button draws only its focus ring and takes clicks.
class FlatImageButton : public QAbstractButton {
    Q_OBJECT
public:
    explicit FlatImageButton(QWidget* parent = nullptr, const QString& picture = {},
                             const QString& disabledPicture = {});

    void setPictures(const QString& picture, const QString& disabledPicture = {});

protected:
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    QString picture_;
    QString disabledPicture_;
};
