#include "platform/linux-widgets/DbusDesktopNotifier.h"

#include "core/app/AppInfo.h"
#include "platform/widgets/TurnedCard.h"

#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusMetaType>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QDBusServiceWatcher>
#include <QGuiApplication>
#include <QImage>

namespace augurix {

namespace {

const QString kService = QStringLiteral("org.freedesktop.Notifications");
const QString kPath = QStringLiteral("/org/freedesktop/Notifications");
const QString kInterface = QStringLiteral("org.freedesktop.Notifications");
const QString kDefaultAction = QStringLiteral("default");
// Longer than any answer a working service needs; the program never waits for it.
constexpr int kCallTimeoutMs = 10000;
constexpr const char *kActivationTokenVariable = "XDG_ACTIVATION_TOKEN";

// The picture as the service's "image-data" hint: (iiibiiay) of raw RGB rows.
struct ImageData {
    QImage image;
};

QDBusArgument &operator<<(QDBusArgument &argument, const ImageData &data)
{
    const QImage &rgb = data.image;
    argument.beginStructure();
    argument << rgb.width() << rgb.height() << static_cast<int>(rgb.bytesPerLine()) << false << 8 << 3
             << QByteArray(reinterpret_cast<const char *>(rgb.constBits()), rgb.sizeInBytes());
    argument.endStructure();
    return argument;
}

const QDBusArgument &operator>>(const QDBusArgument &argument, ImageData &)
{
    return argument; // only ever sent
}

} // namespace

} // namespace augurix

Q_DECLARE_METATYPE(augurix::ImageData)

namespace augurix {

DbusDesktopNotifier::DbusDesktopNotifier(QObject *parent)
    : DesktopNotifier(parent), m_bus(QDBusConnection::sessionBus())
{
    qDBusRegisterMetaType<ImageData>();
}

void DbusDesktopNotifier::listen()
{
    if (m_listening)
        return;
    m_listening = true;
    m_bus.connect(kService, kPath, kInterface, QStringLiteral("ActionInvoked"), this,
                  SLOT(onActionInvoked(uint, QString)));
    m_bus.connect(kService, kPath, kInterface, QStringLiteral("ActivationToken"), this,
                  SLOT(onActivationToken(uint, QString)));
    m_bus.connect(kService, kPath, kInterface, QStringLiteral("NotificationClosed"), this,
                  SLOT(onClosed(uint, uint)));
    // A service that goes away takes its notifications along, and the next one numbers
    // its own from 1 again: an id of the old one would name another program's notification.
    // The bus reports the change after every answer the old owner sent, so an answer still
    // to come is the new owner's.
    m_watcher = new QDBusServiceWatcher(kService, m_bus, QDBusServiceWatcher::WatchForOwnerChange, this);
    connect(m_watcher, &QDBusServiceWatcher::serviceOwnerChanged, this, &DbusDesktopNotifier::forgetAll);
}

void DbusDesktopNotifier::forgetAll()
{
    m_open.clear();
}

void DbusDesktopNotifier::notify(const DesktopNotice &notice)
{
    QDBusConnection &bus = m_bus;
    if (!bus.isConnected())
        return;
    listen();

    QVariantMap hints;
    // The service finds the program's name and icon through its desktop file.
    hints.insert(QStringLiteral("desktop-entry"), QGuiApplication::desktopFileName());
    QImage picture = QImage::fromData(notice.picture).convertToFormat(QImage::Format_RGB888);
    if (notice.pictureTurned)
        picture = TurnedCard(picture);
    if (!picture.isNull())
        hints.insert(QStringLiteral("image-data"), QVariant::fromValue(ImageData{picture}));

    //: The button of the card's desktop notification that brings the window up.
    const QString show = tr("Show");
    QDBusMessage call = QDBusMessage::createMethodCall(kService, kPath, kInterface, QStringLiteral("Notify"));
    call << QStringLiteral(AUGURIX_TITLE) << 0u << QGuiApplication::desktopFileName() << notice.summary
         << notice.body << QStringList{kDefaultAction, show} << hints << -1;
    auto *watcher = new QDBusPendingCallWatcher(bus.asyncCall(call, kCallTimeoutMs), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this, [this](QDBusPendingCallWatcher *answered) {
        const QDBusPendingReply<uint> reply = *answered;
        // No service, an error or no answer in time: nothing is shown, nothing to report.
        if (reply.isValid())
            m_open.insert(reply.value(), QString());
        answered->deleteLater();
    });
}

void DbusDesktopNotifier::onActionInvoked(uint id, const QString &actionKey)
{
    const auto open = m_open.constFind(id);
    if (open == m_open.cend() || actionKey != kDefaultAction)
        return;
    // On Wayland a window may come to the front only with the token of the click that
    // asked for it. Qt's Wayland backend takes it from the environment when the window
    // asks to be activated, which the window does while this signal is delivered; it is
    // there for that moment only, so no process the program starts later inherits it
    // (on X11 nothing reads it at all).
    const QByteArray token = open->toUtf8();
    if (!token.isEmpty())
        qputenv(kActivationTokenVariable, token);
    emit defaultActionInvoked();
    if (!token.isEmpty())
        qunsetenv(kActivationTokenVariable);
}

void DbusDesktopNotifier::onActivationToken(uint id, const QString &token)
{
    // Sent just before the click's ActionInvoked.
    const auto open = m_open.find(id);
    if (open != m_open.end())
        *open = token;
}

void DbusDesktopNotifier::onClosed(uint id, uint)
{
    m_open.remove(id);
}

} // namespace augurix
