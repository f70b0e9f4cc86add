#include "platform/Keyring.h"

#include "platform/SessionBus.h"

#include <QCoreApplication>
#include <QLoggingCategory>
#include <QThread>
#include <atomic>
#include <qt6keychain/keychain.h>

namespace {

Q_LOGGING_CATEGORY(lcKeyring, "sentinax.keyring")

constexpr char serviceName[] = "Sentinax";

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
template <class MakeJob> void start(MakeJob makeJob, KeyringAnswer answered) {
    // With no session bus there can be no keyring; asking would only fail later.
    if (sessionBusDisabled() || !QCoreApplication::instance()) {
        answered({KeyringReply::Status::Failed, {}});
        return;
    }
    QMetaObject::invokeMethod(
        keyringThreadObject(),
        [makeJob, answered = std::move(answered)] {
            QKeychain::Job* job = makeJob();
            job->setAutoDelete(true);
            QObject::connect(job, &QKeychain::Job::finished, [answered](QKeychain::Job* ended) {
                KeyringReply reply = replyOf(ended);
                if (auto* read = qobject_cast<QKeychain::ReadPasswordJob*>(ended))
                    reply.value = read->textData().toStdString();
                answered(std::move(reply));
            });
            job->start();
        },
        Qt::QueuedConnection);
}

class DesktopKeyring final : public KeyringService {
public:
    void read(const QString& name, KeyringAnswer answered) override {
        start(
            [name] {
                auto* job = new QKeychain::ReadPasswordJob(serviceName);
                job->setKey(name);
                return job;
            },
            std::move(answered));
    }

    void write(const QString& name, const std::string& value, KeyringAnswer answered) override {
        start(
            [name, text = QString::fromStdString(value)] {
                auto* job = new QKeychain::WritePasswordJob(serviceName);
                job->setKey(name);
                job->setTextData(text);
                return job;
            },
            std::move(answered));
    }
};

DesktopKeyring desktopKeyring;
std::atomic<KeyringService*> service{&desktopKeyring};

} // namespace

void readFromKeyring(const QString& name, KeyringAnswer answered) {
    service.load()->read(name, std::move(answered));
}

void writeToKeyring(const QString& name, const std::string& value, KeyringAnswer answered) {
    service.load()->write(name, value, std::move(answered));
}

void useKeyringService(KeyringService* replacement) {
    service.store(replacement ? replacement : &desktopKeyring);
}
