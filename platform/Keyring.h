#pragma once

#include <QString>
#include <functional>
#include <string>

// The desktop's keyring (Secret Service or KWallet, through QtKeychain), holding this program's
// secrets under the service name "Sentinax". A read of an unlocked Secret Service item is made
// directly, without QtKeychain's cost. Calls never block: each answers through a callback, once. A
// call may make the desktop ask the person (create or unlock the keyring); it then answers when
// they do, however long that takes. A keyring service that hangs is given up on after D-Bus's own
// call time-out, twice over for a read: the direct read's, then QtKeychain's.

struct KeyringReply {
    // Failed: no keyring service, an error, or a prompt the person dismissed.
    enum class Status { Done, Missing, Failed };
    Status status = Status::Failed;
    std::string value; // what a read found
};

// Runs on the keyring's own thread, or at once on the caller's when there is no keyring to ask.
using KeyringAnswer = std::function<void(KeyringReply)>;

void readFromKeyring(const QString& name, KeyringAnswer answered);
void writeToKeyring(const QString& name, const std::string& value, KeyringAnswer answered);

// Whether QtKeychain keeps this session's secrets in the Secret Service, judged from the
// environment as QtKeychain judges it: not in a KDE session (KWallet) nor where QTKEYCHAIN_BACKEND
// names another store. Only then is a read made directly, lest another store's item be found.
bool qtKeychainUsesSecretService();

// What the calls above talk to: the desktop's keyring, or a stand-in that tests and benchmarks
// put in its place to answer as they choose (or never).
class KeyringService {
public:
    virtual ~KeyringService() = default;
    virtual void read(const QString& name, KeyringAnswer answered) = 0;
    virtual void write(const QString& name, const std::string& value, KeyringAnswer answered) = 0;
};

// Sends this process's keyring calls to service from now on; nullptr gives them back to the
// desktop's keyring. The service must outlive the calls it was given.
void useKeyringService(KeyringService* service);
