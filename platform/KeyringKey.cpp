/*
 * Resolves one key for the process and shares the outcome through a single locked Resolution. The
 * first prepareKeyringKey or keyringKey call starts a keyring read; its answer leads to decode, to
 * createKey when the entry is missing, or straight to failure. Each path ends in finish, which
 * stores the outcome, posts the ready callbacks and wakes blocked callers. A generation number
 * ties an answer to the resolution that asked for it.
 */
#include "platform/KeyringKey.h"

#include "platform/Keyring.h"

#include <QByteArray>
#include <QLoggingCategory>
#include <condition_variable>
#include <map>
#include <mutex>
#include <sodium.h>
#include <utility>

namespace {

Q_LOGGING_CATEGORY(lcKeyringKey, "sentinax.keyring")

const QString keyName = QStringLiteral("chave");

struct Subscriber {
    QObject* context;
    std::function<void()> ready;
};

// The mutex guards every other field. An empty key with done set means the resolution failed, not
// that it is pending.
struct Resolution {
    std::mutex mutex;
    std::condition_variable resolved;
    // Tells the resolution under way from one that was forgotten.
    std::uint64_t generation = 0;
    bool started = false;
    bool done = false;
    std::optional<std::string> key;
    std::map<std::uint64_t, Subscriber> subscribers;
    std::uint64_t lastSubscriber = 0;
};

// Never destroyed: the keyring may answer while the process ends.
Resolution& resolution() {
    static auto* const state = new Resolution;
    return *state;
}

void finish(std::uint64_t generation, std::optional<std::string> key) {
    Resolution& state = resolution();
    std::lock_guard lock(state.mutex);
    // After a forget raises the generation from 0 to 1, a late answer carrying 0 stops here and
    // cannot overwrite the newer resolution.
    if (generation != state.generation)
        return;
    state.key = std::move(key);
    state.done = true;
    // Posted under the lock: a subscription dropped meanwhile is never posted to.
    for (auto& [id, subscriber] : state.subscribers)
        QMetaObject::invokeMethod(subscriber.context, std::move(subscriber.ready),
                                  Qt::QueuedConnection);
    state.subscribers.clear();
    state.resolved.notify_all();
}

// Strict decoding: a stray character or a length other than the key size (32 bytes, 44 base64
// characters) gives nothing. The damaged entry stays in the keyring, since only a missing one
// leads to createKey.
std::optional<std::string> decode(const std::string& text) {
    const auto decoded = QByteArray::fromBase64Encoding(QByteArray::fromStdString(text),
                                                        QByteArray::AbortOnBase64DecodingErrors);
    if (!decoded || decoded.decoded.size() != crypto_secretbox_KEYBYTES) {
        qCWarning(lcKeyringKey) << "the keyring's key is damaged";
        return std::nullopt;
    }
    return decoded.decoded.toStdString();
}

void createKey(std::uint64_t generation) {
    // A result of 1 means already initialised, so only negative values are failures.
    if (sodium_init() < 0) {
        finish(generation, std::nullopt);
        return;
    }
    std::string key(crypto_secretbox_KEYBYTES, '\0');
    randombytes_buf(key.data(), key.size());
    writeToKeyring(keyName, QByteArray::fromStdString(key).toBase64().toStdString(),
                   [generation, key](const KeyringReply& stored) {
                       // The key is handed out only once stored; otherwise data could be protected
                       // with a key that the next process cannot find.
                       finish(generation, stored.status == KeyringReply::Status::Done
                                              ? std::optional(key)
                                              : std::nullopt);
                   });
}

void startResolution() {
    Resolution& state = resolution();
    std::uint64_t generation = 0;
    {
        std::lock_guard lock(state.mutex);
        if (state.started)
            return;
        state.started = true;
        generation = state.generation;
    }
    // Outside the lock: with no keyring to ask the answer comes at once, on this thread.
    readFromKeyring(keyName, [generation](const KeyringReply& reply) {
        switch (reply.status) {
        case KeyringReply::Status::Done:
            finish(generation, decode(reply.value));
            break;
        case KeyringReply::Status::Missing:
            createKey(generation);
            break;
        case KeyringReply::Status::Failed:
            finish(generation, std::nullopt);
            break;
        }
    });
}

} // namespace

KeyringKeySubscription::KeyringKeySubscription(KeyringKeySubscription&& other) noexcept
    : id_(std::exchange(other.id_, 0)) {}

KeyringKeySubscription& KeyringKeySubscription::operator=(KeyringKeySubscription&& other) noexcept {
    if (this != &other) {
        // Takes over the old id and unsubscribes it when this block ends.
        KeyringKeySubscription dropped(std::move(*this));
        id_ = std::exchange(other.id_, 0);
    }
    return *this;
}

KeyringKeySubscription::~KeyringKeySubscription() {
    // Ids start at 1, so 0 marks an empty or moved-from subscription. Erasing an id that finish
    // has already cleared does nothing.
    if (id_ == 0)
        return;
    Resolution& state = resolution();
    std::lock_guard lock(state.mutex);
    state.subscribers.erase(id_);
}

KeyringKeySubscription prepareKeyringKey(QObject* context, std::function<void()> ready) {
    startResolution();
    Resolution& state = resolution();
    std::unique_lock lock(state.mutex);
    if (state.done) {
        // Released first because ready may call keyringKey, which locks the same non-recursive
        // mutex.
        lock.unlock();
        ready();
        return {};
    }
    const std::uint64_t id = ++state.lastSubscriber;
    state.subscribers.emplace(id, Subscriber{context, std::move(ready)});
    return KeyringKeySubscription(id);
}

std::optional<std::string> keyringKey() {
    startResolution();
    Resolution& state = resolution();
    std::unique_lock lock(state.mutex);
    state.resolved.wait(lock, [&state] { return state.done; });
    return state.key;
}

// Subscribers are kept: they are posted to when the next resolution finishes, which starts only
// with another request for the key.
void forgetKeyringKey() {
    Resolution& state = resolution();
    std::lock_guard lock(state.mutex);
    ++state.generation;
    state.started = false;
    state.done = false;
    state.key.reset();
}
