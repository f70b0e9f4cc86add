#include "schedule/TiqueAlinhado.h"

#include <gtest/gtest.h>

namespace {

// The next tick must come within the next second that has not had its tick yet, a little after
// that second starts, whatever the moment the timer is armed or fires.
TEST(TiqueAlinhado, TheNextTickLandsJustAfterTheStartOfASecond) {
    for (int ms = 0; ms < 1000; ++ms) {
        const QTime agora(8, 29, 59, ms);
        const int espera = esperaAteProximoTique(agora);
        ASSERT_GT(espera, 0) << ms;
        const QTime tique = agora.addMSecs(espera);
        EXPECT_LE(espera, 1020) << ms;
        EXPECT_EQ(tique.msec(), 20) << ms;
        EXPECT_EQ(tique.second(), ms < 20 ? 59 : 0) << ms;
    }
}

} // namespace
