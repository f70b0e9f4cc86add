#include "platform/DesktopNotification.h"

#include "platform/ExecucaoProtegida.h"

#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QVariantMap>

namespace {

const QString service = QStringLiteral("org.freedesktop.Notifications");
const QString path = QStringLiteral("/org/freedesktop/Notifications");
const QString openAction = QStringLiteral("abrir");
// A notification service answers at once; one that does not is treated as absent.
constexpr int answerMs = 5000;

// The image-data hint: width, height, row stride, alpha, bits per sample, channels, RGBA bytes.
QVariant imageData(const QImage& icon) {
    const QImage rgba = icon.convertToFormat(QImage::Format_RGBA8888);
    QDBusArgument data;
    data.beginStructure();
    data << rgba.width() << rgba.height() << int(rgba.bytesPerLine()) << true << 8 << 4
         << QByteArray(reinterpret_cast<const char*>(rgba.constBits()),
                       qsizetype(rgba.sizeInBytes()));
    data.endStructure();
    return QVariant::fromValue(data);
}

QDBusMessage notifyCall(const DesktopNotice& notice) {
    QVariantMap hints;
    if (!notice.desktopEntry.isEmpty())
        hints.insert(QStringLiteral("desktop-entry"), notice.desktopEntry);
    if (!notice.icon.isNull())
        hints.insert(QStringLiteral("image-data"), imageData(notice.icon));
    const QStringList actions =
        notice.onOpen ? QStringList{QStringLiteral("default"), QStringLiteral("Abrir"), openAction,
                                    QStringLiteral("Abrir")}
                      : QStringList{};
    QDBusMessage call = QDBusMessage::createMethodCall(service, path, service, "Notify");
    // Servers that understand markup in the body would otherwise interpret outside text.
    call << notice.appName << 0u << notice.iconName << notice.summary << notice.body.toHtmlEscaped()
         << actions << hints << notice.timeoutMs;
    return call;
}

// Waits for an action of one notification and goes away when the notification closes. Signals are
// taken from any sender and matched to the server that answered the call: asking the bus who owns
// the service's name would wait for it.
class NotificationActions : public QObject {
    Q_OBJECT
public:
    NotificationActions(QObject* context, QString server, uint id, std::function<void()> onOpen)
        : QObject(context), server_(std::move(server)), id_(id), onOpen_(std::move(onOpen)) {
        QDBusConnection bus = QDBusConnection::sessionBus();
        bus.connect(QString(), path, service, "ActionInvoked", this,
                    SLOT(actionInvoked(uint, QString, QDBusMessage)));
        bus.connect(QString(), path, service, "NotificationClosed", this,
                    SLOT(notificationClosed(uint, uint, QDBusMessage)));
    }

private Q_SLOTS:
    void actionInvoked(uint id, const QString& action, const QDBusMessage& signal) {
        if (id == id_ && signal.service() == server_ &&
            (action == QLatin1String("default") || action == openAction))
            executarProtegido(onOpen_);
    }
    void notificationClosed(uint id, uint, const QDBusMessage& signal) {
        if (id == id_ && signal.service() == server_)
            deleteLater();
    }

private:
    QString server_;
    uint id_;
    std::function<void()> onOpen_;
};

} // namespace

void showDesktopNotification(const DesktopNotice& notice, QObject* context,
                             std::function<void()> onFailure) {
    const QDBusPendingCall call =
        QDBusConnection::sessionBus().asyncCall(notifyCall(notice), answerMs);
    auto* watcher = new QDBusPendingCallWatcher(call, context);
    QObject::connect(watcher, &QDBusPendingCallWatcher::finished, context,
                     [context, watcher, onOpen = notice.onOpen, onFailure = std::move(onFailure)] {
                         watcher->deleteLater();
                         const QDBusPendingReply<uint> reply = *watcher;
                         if (reply.isError()) {
                             executarProtegido(onFailure);
                         } else if (onOpen) {
                             new NotificationActions(context, reply.reply().service(),
                                                     reply.value(), onOpen);
                         }
                     });
}

#include "DesktopNotification.moc"
