#pragma once

#include <QLabel>

// A label that serves as a caption for another control: it reports a click of the left button.
class RotuloClicavel : public QLabel {
    Q_OBJECT
public:
    explicit RotuloClicavel(const QString& texto, QWidget* parent = nullptr);

Q_SIGNALS:
    void clicado();

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
};
