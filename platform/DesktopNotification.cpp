#include "platform/DesktopNotification.h"

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusInterface>
#include <QDBusReply>
#include <QVariantMap>

namespace {

const QString service = QStringLiteral("org.freedesktop.Notifications");
const QString path = QStringLiteral("/org/freedesktop/Notifications");

// Waits for the click on one notification and goes away when the notification closes.
class NotificationClick : public QObject {
    Q_OBJECT
public:
    NotificationClick(uint id, std::function<void()> onClick)
        : QObject(QCoreApplication::instance()), id_(id), onClick_(std::move(onClick)) {
        QDBusConnection bus = QDBusConnection::sessionBus();
        bus.connect(service, path, service, "ActionInvoked", this,
                    SLOT(actionInvoked(uint, QString)));
        bus.connect(service, path, service, "NotificationClosed", this,
                    SLOT(notificationClosed(uint, uint)));
    }

private Q_SLOTS:
    void actionInvoked(uint id, const QString& action) {
        if (id == id_ && action == "default")
            onClick_();
    }
    void notificationClosed(uint id, uint) {
        if (id == id_)
            deleteLater();
    }

private:
    uint id_;
    std::function<void()> onClick_;
};

} // namespace

bool showDesktopNotification(const QString& title, const QString& body, int timeoutMs,
                             std::function<void()> onClick) {
    QDBusInterface notifications(service, path, service, QDBusConnection::sessionBus());
    if (!notifications.isValid())
        return false;
    notifications.setTimeout(3000);
    const QStringList actions =
        onClick ? QStringList{"default", QStringLiteral("Abrir")} : QStringList{};
    // Servers that understand markup in the body would otherwise interpret outside text.
    const QDBusReply<uint> id =
        notifications.call("Notify", QCoreApplication::applicationName(), 0u, QString(), title,
                           body.toHtmlEscaped(), actions, QVariantMap(), timeoutMs);
    if (!id.isValid())
        return false;
    if (onClick)
        new NotificationClick(id.value(), std::move(onClick));
    return true;
}

#include "DesktopNotification.moc"
