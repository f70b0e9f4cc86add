/*
 * A 10 ms timer looks for the active modal window, so a box that blocks its caller in a nested
 * event loop is answered from inside that loop. Each new box first has its texts recorded, then
 * gets the next queued action or a button click.
 */
#include "support/ui/ModalAnswerer.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QPointer>
#include <QTimer>

namespace {

QString labelText(QWidget* box, const char* name) {
    const auto* label = box->findChild<QLabel*>(name);
    return label ? label->text() : QString();
}

} // namespace

ModalAnswerer::ModalAnswerer() : timer_(new QTimer) {
    timer_->setInterval(10);
    QObject::connect(timer_, &QTimer::timeout, [this] { poll(); });
    timer_->start();
}

ModalAnswerer::~ModalAnswerer() {
    delete timer_;
}

QStringList ModalAnswerer::titles() const {
    QStringList result;
    for (const QString& entry : seen_)
        result << entry.section('|', 0, 0);
    return result;
}

void ModalAnswerer::poll() {
    QWidget* box = QApplication::activeModalWidget();
    if (!box || box == lastBox_ || !box->isVisible())
        return;
    // Noted before acting: an action may run the event loop again, and a poll from there must not
    // answer the same box twice.
    lastBox_ = box;
    seen_ << labelText(box, "lblTitulo") + "|" + labelText(box, "lblMensagem");
    QPointer<QWidget> guard(box);
    if (!actions_.isEmpty()) {
        auto action = actions_.takeFirst();
        action(box);
        return;
    }
    // An empty or unknown name falls through to the close buttons, then to close().
    const QString name = queue_.isEmpty() ? QString() : queue_.takeFirst();
    QAbstractButton* button = nullptr;
    if (!name.isEmpty())
        button = box->findChild<QAbstractButton*>(name);
    if (!button)
        button = box->findChild<QAbstractButton*>("btnFecharPrincipal");
    if (!button)
        button = box->findChild<QAbstractButton*>("btnFechar");
    if (button)
        button->click();
    else if (guard)
        box->close();
}
