#pragma once

#include <QString>
#include <chrono>
#include <memory>
#include <string>

// The desktop's keyring (Secret Service or KWallet, through QtKeychain), holding this program's
// secrets under the service name "Sentinax". Every call runs on a thread of its own, so the caller
// neither freezes beyond the time limit nor runs other handlers while it waits.

struct KeyringReply {
    enum class Status { Done, Missing, Failed, NoAnswer };
    Status status = Status::NoAnswer;
    std::string value; // what a read found
};

// A call under way. wait() gives NoAnswer after the time limit; the call may still end later, and
// then wait() gives its reply at once.
class KeyringCall {
public:
    virtual ~KeyringCall() = default;
    virtual KeyringReply wait() = 0;
};

std::shared_ptr<KeyringCall> readFromKeyring(const QString& name);
std::shared_ptr<KeyringCall> writeToKeyring(const QString& name, const std::string& value);

// How long a caller waits for the keyring.
std::chrono::milliseconds keyringTimeLimit();
void setKeyringTimeLimit(std::chrono::milliseconds limit);
