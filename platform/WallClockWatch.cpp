#include "platform/WallClockWatch.h"

#include <QLoggingCategory>
#include <QSocketNotifier>
#include <cerrno>
#include <cstdint>
#include <ctime>
#include <sys/timerfd.h>
#include <unistd.h>

namespace {

Q_LOGGING_CATEGORY(lcWallClock, "sentinax.clock")

// Far enough never to expire while the clock runs normally.
constexpr time_t tenYears = 10L * 365 * 24 * 3600;

} // namespace

WallClockWatch::WallClockWatch(QObject* parent)
    : QObject(parent), timer_(timerfd_create(CLOCK_REALTIME, TFD_NONBLOCK | TFD_CLOEXEC)) {
    if (timer_ < 0 || !arm()) {
        qCWarning(lcWallClock) << "no notice of clock changes:" << qt_error_string(errno);
        return;
    }
    notifier_ = new QSocketNotifier(timer_, QSocketNotifier::Read, this);
    connect(notifier_, &QSocketNotifier::activated, this, [this] { readJump(); });
}

WallClockWatch::~WallClockWatch() {
    if (timer_ >= 0)
        close(timer_);
}

// A wall-clock timer far in the future, cancelled by the kernel when the clock is set.
bool WallClockWatch::arm() {
    timespec now{};
    clock_gettime(CLOCK_REALTIME, &now);
    itimerspec far{};
    far.it_value.tv_sec = now.tv_sec + tenYears;
    return timerfd_settime(timer_, TFD_TIMER_ABSTIME | TFD_TIMER_CANCEL_ON_SET, &far, nullptr) == 0;
}

void WallClockWatch::readJump() {
    std::uint64_t expirations = 0;
    if (read(timer_, &expirations, sizeof expirations) < 0 && errno == EAGAIN)
        return;
    // Cancelled (the clock was set) or, after years, expired: either way it must be armed anew.
    if (!arm()) {
        qCWarning(lcWallClock) << "clock changes no longer noticed:" << qt_error_string(errno);
        notifier_->setEnabled(false);
    }
    Q_EMIT jumped();
}
