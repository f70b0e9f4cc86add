#pragma once

#include <QObject>

class QSocketNotifier;

// Tells when the wall clock jumps: the time is set (by hand or by a time service stepping it) or
// the machine wakes from suspend. A timer counts elapsed time and sees neither; Linux reports both
// to a wall-clock timer that is cancelled whenever the clock is set. Where that timer cannot be
// had, nothing is told.
class WallClockWatch : public QObject {
    Q_OBJECT
public:
    explicit WallClockWatch(QObject* parent = nullptr);
    ~WallClockWatch() override;

Q_SIGNALS:
    void jumped();

private:
    bool arm();
    void readJump();

    int timer_ = -1;
    QSocketNotifier* notifier_ = nullptr;
};
