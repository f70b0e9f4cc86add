#pragma once

#include <QObject>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

// The protection key kept in the desktop's keyring, resolved once per process: read, created in
// the keyring when it holds none, and remembered with the outcome. It protects the stored
// password, it is not the password. The resolution waits for the keyring's answer however long
// the desktop's prompt takes; only the thread that asks for the outcome before then waits too.

// While alive, keeps a ready callback that prepareKeyringKey gave a context. Dropping it in the
// context's destructor makes sure nothing is posted to the context afterwards.
class KeyringKeySubscription {
public:
    KeyringKeySubscription() = default;
    explicit KeyringKeySubscription(std::uint64_t id) : id_(id) {}
    KeyringKeySubscription(KeyringKeySubscription&& other) noexcept;
    KeyringKeySubscription& operator=(KeyringKeySubscription&& other) noexcept;
    ~KeyringKeySubscription();

private:
    std::uint64_t id_ = 0;
};

// Starts the resolution unless it is under way or done, and never blocks. Called on context's
// thread: runs ready before it returns when the outcome is known already (no keyring to ask: at
// once), else posts it to context's thread when it is known, unless the subscription was dropped.
[[nodiscard]] KeyringKeySubscription prepareKeyringKey(QObject* context,
                                                       std::function<void()> ready);

// The key; nothing when the keyring cannot keep one (no keyring service, an error, a refused
// prompt, a damaged key): the file's key serves then. At once once resolved; before that the
// caller waits for the resolution.
std::optional<std::string> keyringKey();

// Forgets the outcome, as a new process starts; a resolution under way is disregarded.
void forgetKeyringKey();
