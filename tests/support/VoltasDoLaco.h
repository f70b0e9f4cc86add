#pragma once

#include <QObject>
#include <QTest>
#include <QTimer>

// Runs the thread's event loop for a number of turns, so that whatever would happen meanwhile has
// had its chance; false when the loop does not turn (the thread is held).
inline bool lacoGirou(int voltas = 20) {
    int giradas = 0;
    QTimer laco;
    QObject::connect(&laco, &QTimer::timeout, [&giradas] { ++giradas; });
    laco.start(0);
    return QTest::qWaitFor([&] { return giradas >= voltas; }, 10000);
}
