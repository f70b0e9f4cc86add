#include "platform/KeyringKey.h"

#include "platform/Keyring.h"

#include <QByteArray>
#include <QLoggingCategory>
#include <mutex>
#include <sodium.h>

namespace {

Q_LOGGING_CATEGORY(lcKeyringKey, "sentinax.keyring")

const QString keyName = QStringLiteral("chave");

std::mutex mutex;
std::optional<std::string> remembered;
// A read the keyring has not answered yet: the next caller waits for it rather than queueing
// another behind it.
std::shared_ptr<KeyringCall> pendingRead;

KeyringReply readKey() {
    if (!pendingRead)
        pendingRead = readFromKeyring(keyName);
    const KeyringReply reply = pendingRead->wait();
    if (reply.status != KeyringReply::Status::NoAnswer)
        pendingRead.reset();
    return reply;
}

std::optional<std::string> decode(const std::string& text) {
    const auto decoded = QByteArray::fromBase64Encoding(QByteArray::fromStdString(text),
                                                        QByteArray::AbortOnBase64DecodingErrors);
    if (!decoded || decoded.decoded.size() != crypto_secretbox_KEYBYTES) {
        qCWarning(lcKeyringKey) << "the keyring's key is damaged";
        return std::nullopt;
    }
    return decoded.decoded.toStdString();
}

std::optional<std::string> createKey() {
    std::string key(crypto_secretbox_KEYBYTES, '\0');
    randombytes_buf(key.data(), key.size());
    const KeyringReply stored =
        writeToKeyring(keyName, QByteArray::fromStdString(key).toBase64().toStdString())->wait();
    if (stored.status != KeyringReply::Status::Done)
        return std::nullopt;
    return key;
}

std::optional<std::string> rememberedKey(bool createWhenMissing) {
    std::lock_guard lock(mutex);
    if (!remembered) {
        const KeyringReply reply = readKey();
        if (reply.status == KeyringReply::Status::Done)
            remembered = decode(reply.value);
        else if (reply.status == KeyringReply::Status::Missing && createWhenMissing)
            remembered = createKey();
    }
    return remembered;
}

} // namespace

std::optional<std::string> keyringKey() {
    return rememberedKey(false);
}

std::optional<std::string> keyringKeyForSealing() {
    return rememberedKey(true);
}

void forgetKeyringKey() {
    std::lock_guard lock(mutex);
    remembered.reset();
    pendingRead.reset();
}
