/*
 * Asks two sources at once whether notifications are silenced and gives the caller one answer.
 * Each ask creates a Question, which gets one reply from the notification service over D-Bus and
 * one from GnomeBanners, read on a pool thread. Both replies and the timer arrive on the object's
 * own thread, so Question needs no lock. The Question belongs to the asking object and goes with
 * it, so no answer comes later.
 */
#include "platform/DoNotDisturb.h"

#include "platform/BackgroundWork.h"
#include "platform/ExecucaoProtegida.h"
#include "platform/GnomeBanners.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QDBusVariant>
#include <QPointer>
#include <QTimer>
#include <chrono>

namespace {

const QString service = QStringLiteral("org.freedesktop.Notifications");
const QString path = QStringLiteral("/org/freedesktop/Notifications");
constexpr std::chrono::milliseconds deadline(1000);

// One question: silenced as soon as a source says so; not silenced once every source has said
// otherwise or the deadline has passed.
class Question : public QObject {
public:
    // sources must equal the number of hear calls to come: if it is too high, a "not silenced"
    // answer waits for the deadline.
    Question(QObject* parent, int sources, std::function<void(bool)> answer)
        : QObject(parent), waiting_(sources), answer_(std::move(answer)) {
        QTimer::singleShot(deadline, this, [this] { finish(false); });
    }

    void hear(bool silenced) {
        // With two sources, a first false lowers the count to 1 and a second to 0, which answers
        // false; a true answers at once, whatever the count.
        if (silenced || --waiting_ == 0)
            finish(silenced);
    }

private:
    void finish(bool silenced) {
        // deleteLater leaves the object alive until the event loop runs again, so the other source
        // or the timer may still call in; answer_ must run only once.
        if (done_)
            return;
        done_ = true;
        deleteLater();
        executarProtegido([&] { answer_(silenced); });
    }

    int waiting_;
    bool done_ = false;
    std::function<void(bool)> answer_;
};

class DesktopDoNotDisturb : public QObject, public DoNotDisturb {
public:
    DesktopDoNotDisturb() { pool_.setMaxThreadCount(1); }

    void ask(std::function<void(bool silenced)> answer) override {
        auto* question = new Question(this, 2, std::move(answer));
        askNotificationService(question);
        // The context is this object and not the question, which may be deleted while the task is
        // still running; the QPointer is then null and the late result is dropped.
        runInBackground(
            pool_, this, [this] { return banners_.shown(); },
            [question = QPointer<Question>(question)](std::optional<bool> shown) {
                // An empty optional does not equal false, so a missing setting counts as not
                // silenced.
                if (question)
                    question->hear(shown == false);
            });
    }

private:
    static void askNotificationService(Question* question) {
        QDBusMessage get = QDBusMessage::createMethodCall(
            service, path, QStringLiteral("org.freedesktop.DBus.Properties"), "Get");
        get << service << QStringLiteral("Inhibited");
        auto* watcher = new QDBusPendingCallWatcher(
            QDBusConnection::sessionBus().asyncCall(get, int(deadline.count())), question);
        QObject::connect(watcher, &QDBusPendingCallWatcher::finished, question,
                         [question, watcher] {
                             const QDBusPendingReply<QDBusVariant> reply = *watcher;
                             // An error, such as a service without this property, counts as not
                             // silenced.
                             question->hear(!reply.isError() && reply.value().variant().toBool());
                         });
    }

    // Read by the pool's one thread only; the pool, declared after it, is waited for first.
    GnomeBanners banners_;
    // Members are destroyed before the QObject base, so a task that ends during that wait still
    // has a valid context to post to.
    QThreadPool pool_;
};

} // namespace

std::unique_ptr<DoNotDisturb> desktopDoNotDisturb() {
    return std::make_unique<DesktopDoNotDisturb>();
}
