#pragma once

#include <QPointer>
#include <QString>
#include <QStringList>
#include <functional>

class QWidget;

// Answers the program's modal boxes as a user would: whenever a modal window is on top, it records
// the texts of its lblTitulo and lblMensagem labels and clicks the button with the next queued
// object name ("btnSim", "btnNao", "btnFechar", ...). With the queue empty it closes the box with
// its close cross, so a forgotten box never hangs a test.
class ModalAnswerer {
public:
    ModalAnswerer();
    ~ModalAnswerer();
    ModalAnswerer(const ModalAnswerer&) = delete;
    ModalAnswerer& operator=(const ModalAnswerer&) = delete;

    // Queue the object names of the buttons to press, one per box, in order.
    void answer(const QStringList& buttonNames) { queue_ += buttonNames; }
    // Run this on the box instead of pressing a button (for nested boxes, keys...).
    void onNextBox(std::function<void(QWidget*)> action) { actions_.push_back(std::move(action)); }

    // "title|text" of every box seen, in order.
    const QStringList& seen() const { return seen_; }
    QStringList titles() const;

private:
    void poll();

    QStringList queue_;
    QList<std::function<void(QWidget*)>> actions_;
    QStringList seen_;
    QPointer<QWidget> lastBox_;
    class QTimer* timer_;
};
