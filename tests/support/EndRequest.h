#pragma once

#include <QCoreApplication>
#include <QEventLoop>
#include <QMetaObject>

// Whether an end request (ClienteSentinax::encerrar) is waiting to end the event loop. Runs an
// event loop with a marker posted behind everything queued so far; the marker ends the loop in any
// case and sees whether an exit came before it. Nothing is left queued for the next test, and the
// application's own loop, run once more, clears the quit state an exit leaves behind for later
// loops.
inline bool endRequestPending() {
    QEventLoop loop;
    bool exitBeforeMarker = false;
    QMetaObject::invokeMethod(
        &loop,
        [&] {
            exitBeforeMarker = !loop.isRunning();
            loop.exit();
        },
        Qt::QueuedConnection);
    loop.exec();
    if (exitBeforeMarker) {
        QMetaObject::invokeMethod(
            QCoreApplication::instance(), [] { QCoreApplication::exit(0); }, Qt::QueuedConnection);
        QCoreApplication::exec();
    }
    return exitBeforeMarker;
}
