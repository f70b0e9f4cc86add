#pragma once

#include <QMetaObject>
#include <QObject>
#include <QThreadPool>
#include <utility>

// Runs work() on a thread of the pool and hands its result to deliver on the thread of context,
// through context's event queue, so that the GUI thread never waits for it. The context must
// outlive the pool's tasks: its owner waits for the pool before it goes. work must not throw.
template <class Work, class Deliver>
void runInBackground(QThreadPool& pool, QObject* context, Work work, Deliver deliver) {
    pool.start([context, work = std::move(work), deliver = std::move(deliver)]() mutable {
        auto result = work();
        QMetaObject::invokeMethod(
            context,
            [deliver = std::move(deliver), result = std::move(result)]() mutable {
                deliver(std::move(result));
            },
            Qt::QueuedConnection);
    });
}
