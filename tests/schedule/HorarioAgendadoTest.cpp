/*
 * Checks the three steps that turn a listed time into a check: whether an entry matches the clock,
 * how long to sleep until the next entry, and whether a match was already used. The clock is
 * passed in as a value, so no test waits for real time. DisparoHorarios is the only part tested
 * here that remembers anything between calls.
 */
#include "schedule/HorarioAgendado.h"

#include <gtest/gtest.h>

namespace {

TEST(HorarioAgendado, OnlyATwoDigitEntryMatchesAndOnlyInSecondZero) {
    struct Case {
        QString entrada;
        QTime agora;
        bool chegou;
    };
    const Case cases[] = {
        {"08:30", QTime(8, 30, 0), true},   {"08:30", QTime(8, 30, 0, 999), true},
        {"08:30", QTime(8, 30, 1), false},  {"08:30", QTime(8, 29, 59, 999), false},
        {"8:30", QTime(8, 30, 0), false},   {"20:30", QTime(20, 30, 0), true},
        {"08:30", QTime(20, 30, 0), false}, {"00:00", QTime(0, 0, 0), true},
        {"", QTime(0, 0, 0), false},        {"08:30", QTime(), false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(horarioChegou(c.entrada, c.agora), c.chegou)
            << c.entrada.toStdString() << " at " << c.agora.toString("hh:mm:ss.zzz").toStdString();
}

// From any moment around a listed minute's start, the wake lands 20 ms into its second 00, or into
// the next day's once that moment has passed.
TEST(HorarioAgendado, TheWakeLandsJustAfterTheListedMinuteStarts) {
    // The sweep runs from 08:29:59.000 to 08:30:00.999. At ms 0 the wait is 1020, at 1019 it is 1,
    // and at 1020, exactly on the wake moment, it is a whole day and not zero.
    for (int ms = 0; ms < 2000; ++ms) {
        const QTime agora = QTime(8, 29, 59).addMSecs(ms);
        const std::optional<int> espera = esperaAteProximoHorario(agora, {"08:30"});
        ASSERT_TRUE(espera) << ms;
        const bool passou = agora >= QTime(8, 30, 0, 20);
        EXPECT_EQ(*espera, agora.msecsTo(QTime(8, 30, 0, 20)) + (passou ? 86400000 : 0)) << ms;
    }
    // 07:00 has passed and "8:30" is ignored, which leaves 10:00: one hour is 3600000 ms, plus the
    // 20 ms margin.
    EXPECT_EQ(esperaAteProximoHorario(QTime(9, 0), {"07:00", "8:30", "10:00"}), 3600020);
    // With no usable entry there is no wait at all, so a caller must test the result before
    // reading it.
    EXPECT_FALSE(esperaAteProximoHorario(QTime(9, 0), {"8:30", "08:60", "", "08:30 "}));
}

TEST(DisparoHorarios, ASecondGivesOneCheckAndTheNextDayAnother) {
    DisparoHorarios disparo;
    EXPECT_FALSE(disparo.deveVerificar("08:30", QTime(8, 29, 59, 900)));
    EXPECT_TRUE(disparo.deveVerificar("08:30", QTime(8, 30, 0, 20)));
    EXPECT_FALSE(disparo.deveVerificar("08:30", QTime(8, 30, 0, 990)));
    // Observing a moment still inside the matched second does not release the entry; observing
    // 08:30:01 below does, and then 08:30 can match again.
    disparo.observar(QTime(8, 30, 0, 995));
    EXPECT_FALSE(disparo.deveVerificar("08:30", QTime(8, 30, 0, 999)));

    disparo.observar(QTime(8, 30, 1, 20));
    EXPECT_TRUE(disparo.deveVerificar("08:30", QTime(8, 30, 0, 20)));
}

// observar is not called between the two, so it is the entry itself that tells them apart.
TEST(DisparoHorarios, ADifferentEntryIsNotHeldBackByAnEarlierOne) {
    DisparoHorarios disparo;
    EXPECT_TRUE(disparo.deveVerificar("08:30", QTime(8, 30, 0)));
    EXPECT_TRUE(disparo.deveVerificar("08:45", QTime(8, 45, 0)));
}

} // namespace
