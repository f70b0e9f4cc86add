/*
 * Fetches one secret over D-Bus in three blocking calls. OpenSession trades public keys,
 * SearchItems finds the matching items, and GetSecret returns the first unlocked one encrypted.
 * Each call is built by methodCall and sent by reply, whose signature check is what lets the later
 * code pick arguments by position. The order matters: the cipher must have agreed on a key before
 * it can decrypt, and GetSecret needs the path of the open session. A failed step ends the read
 * with nothing.
 */
#include "platform/SecretServiceRead.h"

#include "platform/SecretSessionCipher.h"

#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QDBusVariant>
#include <QLoggingCategory>

namespace {

Q_LOGGING_CATEGORY(lcSecretService, "sentinax.keyring")

const QString service = QStringLiteral("org.freedesktop.secrets");
const QString servicePath = QStringLiteral("/org/freedesktop/secrets");
const QString serviceInterface = QStringLiteral("org.freedesktop.Secret.Service");

QDBusMessage methodCall(const QString& path, const QString& interface, const QString& method,
                        const QVariantList& arguments) {
    QDBusMessage message = QDBusMessage::createMethodCall(service, path, interface, method);
    message.setArguments(arguments);
    // Starting a keyring is the slower way's business: it may have to ask for a password.
    message.setAutoStartService(false);
    return message;
}

// The reply when it is one and has the signature asked for; an error or any other shape tells
// nothing this read can use.
std::optional<QDBusMessage> reply(const QDBusMessage& call, const char* signature) {
    const QDBusMessage answer = QDBusConnection::sessionBus().call(call);
    if (answer.type() == QDBusMessage::ReplyMessage && answer.signature() == signature)
        return answer;
    qCDebug(lcSecretService) << "no direct read from the Secret Service:" << call.member()
                             << answer.errorName() << answer.signature();
    return std::nullopt;
}

// An open session is closed once the read is over, whatever its end; nobody waits for the reply.
class OpenSession {
public:
    explicit OpenSession(QDBusObjectPath path) : path_(std::move(path)) {}
    ~OpenSession() {
        QDBusConnection::sessionBus().send(
            methodCall(path_.path(), QStringLiteral("org.freedesktop.Secret.Session"),
                       QStringLiteral("Close"), {}));
    }
    // A copy would send Close a second time for the same session.
    OpenSession(const OpenSession&) = delete;
    OpenSession& operator=(const OpenSession&) = delete;
    const QDBusObjectPath& path() const { return path_; }

private:
    QDBusObjectPath path_;
};

// Writes the a{ss} argument by hand, which spares registering QMap<QString, QString> with Qt's
// D-Bus types. The key and value types are given up front, so an empty map still has a full
// signature.
QVariant attributeMap(const QMap<QString, QString>& attributes) {
    QDBusArgument map;
    map.beginMap(QMetaType::fromType<QString>(), QMetaType::fromType<QString>());
    for (auto attribute = attributes.cbegin(); attribute != attributes.cend(); ++attribute) {
        map.beginMapEntry();
        map << attribute.key() << attribute.value();
        map.endMapEntry();
    }
    map.endMap();
    return QVariant::fromValue(map);
}

} // namespace

std::optional<std::string> readUnlockedSecret(const QMap<QString, QString>& attributes) {
    SecretSessionCipher cipher;
    return readUnlockedSecret(attributes, cipher);
}

std::optional<std::string> readUnlockedSecret(const QMap<QString, QString>& attributes,
                                              SecretSessionCipher& cipher) {
    // Without a key pair there is nothing to offer, so this stops before any bus traffic.
    if (cipher.publicKey().isEmpty())
        return std::nullopt;
    const auto opened =
        reply(methodCall(servicePath, serviceInterface, QStringLiteral("OpenSession"),
                         {QString::fromLatin1(SecretSessionCipher::algorithm),
                          QVariant::fromValue(QDBusVariant(cipher.publicKey()))}),
              "vo");
    if (!opened)
        return std::nullopt;
    // In "vo" the service's key comes first and the session path second. The guard is made before
    // the key is checked, so that a session with an unusable key is closed too.
    const OpenSession session(qvariant_cast<QDBusObjectPath>(opened->arguments().at(1)));
    const QVariant theirKey = qvariant_cast<QDBusVariant>(opened->arguments().at(0)).variant();
    // The signature only promises some variant, so the type inside is checked here. agree gives up
    // the private key even when it fails, so a cipher serves one attempt.
    if (theirKey.metaType() != QMetaType::fromType<QByteArray>() ||
        !cipher.agree(theirKey.toByteArray())) {
        qCDebug(lcSecretService) << "no direct read from the Secret Service: its key is unusable";
        return std::nullopt;
    }

    const auto found = reply(methodCall(servicePath, serviceInterface,
                                        QStringLiteral("SearchItems"), {attributeMap(attributes)}),
                             "aoao");
    if (!found)
        return std::nullopt;
    // SearchItems answers with the unlocked items, then the locked ones. Only the first list is
    // read, so a match that is locked counts as none.
    const auto unlocked = qdbus_cast<QList<QDBusObjectPath>>(found->arguments().at(0));
    if (unlocked.isEmpty())
        return std::nullopt;

    const auto secret =
        reply(methodCall(unlocked.first().path(), QStringLiteral("org.freedesktop.Secret.Item"),
                         QStringLiteral("GetSecret"), {QVariant::fromValue(session.path())}),
              "(oayays)");
    if (!secret)
        return std::nullopt;
    QDBusObjectPath itsSession;
    QByteArray iv;
    QByteArray ciphertext;
    QString contentType;
    const QDBusArgument fields = qvariant_cast<QDBusArgument>(secret->arguments().at(0));
    fields.beginStructure();
    // The fields must be read in the order of "(oayays)"; the content type is taken out but not
    // used.
    fields >> itsSession >> iv >> ciphertext >> contentType;
    fields.endStructure();
    // The agreed key belongs to this session alone, so a secret naming another is refused.
    if (itsSession != session.path())
        return std::nullopt;
    // A five-byte secret arrives as one 16-byte block ending in eleven bytes of value 11, and
    // decrypt returns the first five.
    std::optional<std::string> value = cipher.decrypt(iv, ciphertext);
    if (!value)
        qCDebug(lcSecretService) << "no direct read from the Secret Service: undecipherable secret";
    return value;
}
