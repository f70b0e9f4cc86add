#include "platform/WallClockWatch.h"

#include <QSignalSpy>
#include <ctime>
#include <gtest/gtest.h>

namespace {

// Setting the clock is what a time service stepping it does; here it is set to the time it already
// shows, which moves it by the microseconds the call takes. Only a process allowed to set the clock
// can do it: elsewhere the test is skipped.
TEST(WallClockWatch, TellsWhenTheClockIsSetAndOnlyThen) {
    WallClockWatch watch;
    QSignalSpy jumps(&watch, &WallClockWatch::jumped);
    EXPECT_FALSE(jumps.wait(300)) << "told of a jump while the clock ran on";

    for (int time = 1; time <= 2; ++time) {
        timespec now{};
        clock_gettime(CLOCK_REALTIME, &now);
        if (clock_settime(CLOCK_REALTIME, &now) != 0)
            GTEST_SKIP() << "this process may not set the clock";
        ASSERT_TRUE(jumps.wait(2000)) << "setting number " << time;
        EXPECT_EQ(jumps.size(), time);
    }
}

} // namespace
