#pragma once

#include <QLabel>

// A label that takes a click the way a button does: hand cursor, and clicked() when the left
// button is released over it after being pressed on it. It also tells when the pointer comes
// over it and leaves it.
class ClickableLabel : public QLabel {
    Q_OBJECT
public:
    explicit ClickableLabel(QWidget* parent = nullptr);

    // For a label that acts by itself (a link), not the caption of a control that takes the focus
    // in its place: it takes the focus with Tab, shows it with a ring, and Space, Enter and Return
    // click it.
    void actWithKeyboard();

public Q_SLOTS:
    void click();

Q_SIGNALS:
    void clicked();
    void entered();
    void left();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    bool pressed_ = false;
};
