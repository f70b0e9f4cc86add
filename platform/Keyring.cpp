#include "platform/Keyring.h"

#include "platform/SessionBus.h"

#include <QCoreApplication>
#include <QLoggingCategory>
#include <QThread>
#include <atomic>
#include <condition_variable>
#include <mutex>
#include <qt6keychain/keychain.h>

namespace {

Q_LOGGING_CATEGORY(lcKeyring, "sentinax.keyring")

constexpr char serviceName[] = "Sentinax";

// Long enough for a keyring that is being started; short enough for a start-up that must go on.
std::atomic<std::chrono::milliseconds> timeLimit{std::chrono::seconds(3)};

class Call final : public KeyringCall {
public:
    KeyringReply wait() override {
        std::unique_lock lock(mutex_);
        if (!answered_.wait_for(lock, keyringTimeLimit(), [this] { return done_; })) {
            qCWarning(lcKeyring) << "the keyring did not answer in time";
            return {};
        }
        return reply_;
    }

    void answer(KeyringReply reply) {
        {
            std::lock_guard lock(mutex_);
            reply_ = std::move(reply);
            done_ = true;
        }
        answered_.notify_all();
    }

private:
    std::mutex mutex_;
    std::condition_variable answered_;
    bool done_ = false;
    KeyringReply reply_;
};

// QtKeychain's jobs, their queue and libsecret's asynchronous calls all belong to this thread: its
// Qt event loop runs GLib's loop on a context of its own, where libsecret delivers its answers.
// It lives as long as the process, as the queue does.
QObject* keyringThreadObject() {
    static QObject* const object = [] {
        auto* thread = new QThread;
        thread->setObjectName("keyring");
        auto* owner = new QObject;
        owner->moveToThread(thread);
        thread->start();
        return owner;
    }();
    return object;
}

KeyringReply replyOf(QKeychain::Job* job) {
    switch (job->error()) {
    case QKeychain::NoError:
        return {KeyringReply::Status::Done, {}};
    case QKeychain::EntryNotFound:
        return {KeyringReply::Status::Missing, {}};
    default:
        qCWarning(lcKeyring) << "keyring call failed:" << job->errorString();
        return {KeyringReply::Status::Failed, {}};
    }
}

// makeJob runs on the keyring thread and gives the job to start there.
template <class MakeJob> std::shared_ptr<KeyringCall> start(MakeJob makeJob) {
    auto call = std::make_shared<Call>();
    // With no session bus there can be no keyring; asking would only fail later.
    if (sessionBusDisabled() || !QCoreApplication::instance()) {
        call->answer({KeyringReply::Status::Failed, {}});
        return call;
    }
    QMetaObject::invokeMethod(
        keyringThreadObject(),
        [call, makeJob] {
            QKeychain::Job* job = makeJob();
            job->setAutoDelete(true);
            QObject::connect(job, &QKeychain::Job::finished, [call](QKeychain::Job* ended) {
                KeyringReply reply = replyOf(ended);
                if (auto* read = qobject_cast<QKeychain::ReadPasswordJob*>(ended))
                    reply.value = read->textData().toStdString();
                call->answer(std::move(reply));
            });
            job->start();
        },
        Qt::QueuedConnection);
    return call;
}

} // namespace

std::shared_ptr<KeyringCall> readFromKeyring(const QString& name) {
    return start([name] {
        auto* job = new QKeychain::ReadPasswordJob(serviceName);
        job->setKey(name);
        return job;
    });
}

std::shared_ptr<KeyringCall> writeToKeyring(const QString& name, const std::string& value) {
    return start([name, text = QString::fromStdString(value)] {
        auto* job = new QKeychain::WritePasswordJob(serviceName);
        job->setKey(name);
        job->setTextData(text);
        return job;
    });
}

std::chrono::milliseconds keyringTimeLimit() {
    return timeLimit.load();
}

void setKeyringTimeLimit(std::chrono::milliseconds limit) {
    timeLimit.store(limit);
}
