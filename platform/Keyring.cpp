#include "platform/Keyring.h"

#include "platform/SecretServiceRead.h"
#include "platform/SessionBus.h"

#include <QCoreApplication>
#include <QLoggingCategory>
#include <QThread>
#include <atomic>
#include <optional>
#include <qt6keychain/keychain.h>

namespace {

Q_LOGGING_CATEGORY(lcKeyring, "sentinax.keyring")

constexpr char serviceName[] = "Sentinax";

// QtKeychain's jobs, their queue and libsecret's asynchronous calls all belong to this thread: its
// Qt event loop runs GLib's loop on a context of its own, where libsecret delivers its answers.
// The direct reads of the Secret Service block it, never the GUI thread, for their round trips.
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

// run runs on the keyring thread, where it may block.
template <class Run> void onKeyringThread(Run run, KeyringAnswer answered) {
    // With no session bus there can be no keyring; asking would only fail later.
    if (sessionBusDisabled() || !QCoreApplication::instance()) {
        answered({KeyringReply::Status::Failed, {}});
        return;
    }
    QMetaObject::invokeMethod(
        keyringThreadObject(),
        [run = std::move(run), answered = std::move(answered)]() mutable {
            run(std::move(answered));
        },
        Qt::QueuedConnection);
}

// On the keyring thread.
void startJob(QKeychain::Job* job, KeyringAnswer answered) {
    job->setAutoDelete(true);
    QObject::connect(job, &QKeychain::Job::finished, [answered](QKeychain::Job* ended) {
        KeyringReply reply = replyOf(ended);
        if (auto* read = qobject_cast<QKeychain::ReadPasswordJob*>(ended))
            reply.value = read->textData().toStdString();
        answered(std::move(reply));
    });
    job->start();
}

// The item as QtKeychain writes a text value through libsecret, found without loading libsecret
// and its own session's cost, when it can be read at once (no prompt).
std::optional<std::string> readWrittenItem(const QString& name) {
    if (!qtKeychainUsesSecretService())
        return std::nullopt;
    return readUnlockedSecret({{QStringLiteral("server"), QString::fromLatin1(serviceName)},
                               {QStringLiteral("user"), name},
                               {QStringLiteral("type"), QStringLiteral("plaintext")}});
}

class DesktopKeyring final : public KeyringService {
public:
    // Anything the direct read cannot serve (no item, only locked ones, KWallet, an error) goes
    // to QtKeychain, which prompts, unlocks and reports as before.
    void read(const QString& name, KeyringAnswer answered) override {
        onKeyringThread(
            [name](KeyringAnswer answer) {
                if (std::optional<std::string> value = readWrittenItem(name)) {
                    answer({KeyringReply::Status::Done, std::move(*value)});
                    return;
                }
                auto* job = new QKeychain::ReadPasswordJob(serviceName);
                job->setKey(name);
                startJob(job, std::move(answer));
            },
            std::move(answered));
    }

    void write(const QString& name, const std::string& value, KeyringAnswer answered) override {
        onKeyringThread(
            [name, text = QString::fromStdString(value)](KeyringAnswer answer) {
                auto* job = new QKeychain::WritePasswordJob(serviceName);
                job->setKey(name);
                job->setTextData(text);
                startJob(job, std::move(answer));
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

bool qtKeychainUsesSecretService() {
    const QByteArray backend = qgetenv("QTKEYCHAIN_BACKEND");
    if (!backend.isEmpty())
        return backend == "libsecret";
    const QByteArray desktop = qgetenv("XDG_CURRENT_DESKTOP");
    const QByteArray session = qgetenv("DESKTOP_SESSION");
    return desktop != "KDE" && session != "kde" && session != "kde4" &&
           qEnvironmentVariableIsEmpty("KDE_FULL_SESSION");
}

void useKeyringService(KeyringService* replacement) {
    service.store(replacement ? replacement : &desktopKeyring);
}
