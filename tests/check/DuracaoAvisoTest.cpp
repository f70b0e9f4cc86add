/*
 * Checks the conversion of a display time in seconds from text to milliseconds.
 */
#include "check/DuracaoAviso.h"

#include <gtest/gtest.h>

namespace {

TEST(DuracaoAviso, WholeSecondsBecomeMillisecondsAndAnythingElseNothing) {
    struct Case {
        QString texto;
        std::optional<int> ms;
    };
    // 2147484 seconds would be 2147484000 ms, just over the int maximum of 2147483647, so it gives
    // nothing.
    const Case cases[] = {
        {"05", 5000},          {"10", 10000},
        {"15", 15000},         {"0", 0},
        {"", std::nullopt},    {"cinco", std::nullopt},
        {"5.5", std::nullopt}, {"0x10", std::nullopt},
        {"-5", std::nullopt},  {"2147484", std::nullopt},
    };
    for (const Case& c : cases)
        EXPECT_EQ(duracaoAvisoEmMs(c.texto), c.ms) << c.texto.toStdString();
}

} // namespace
