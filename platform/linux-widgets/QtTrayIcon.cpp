#include "platform/linux-widgets/QtTrayIcon.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QMenu>

namespace augurix {

QtTrayIcon::QtTrayIcon(QObject *parent) : TrayIcon(parent)
{
}

QtTrayIcon::~QtTrayIcon() = default;

bool QtTrayIcon::isAvailable() const
{
    return QSystemTrayIcon::isSystemTrayAvailable();
}

bool QtTrayIcon::StatusNotifierHostRunning()
{
    const QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected() || !bus.interface())
        return false;
    return bus.interface()->isServiceRegistered(QStringLiteral("org.kde.StatusNotifierWatcher")).value();
}

int QtTrayIcon::MessageFor(QSystemTrayIcon::ActivationReason reason, bool statusNotifierHost)
{
    switch (reason) {
    case QSystemTrayIcon::DoubleClick:
        return kLeftDoubleClick;
    case QSystemTrayIcon::Context:
        return kRightButtonUp;
    case QSystemTrayIcon::Trigger:
        return statusNotifierHost ? kLeftDoubleClick : kLeftButtonDown;
    default:
        return 0;
    }
}

void QtTrayIcon::add(const Record &record, QMenu *contextMenu)
{
    // The host already shows this icon: one icon, as a second add would leave it.
    if (m_icon)
        return;
    // Qt picks the XEmbed or the StatusNotifierItem way when the icon object is made,
    // so a host that came up since the last add is used as well.
    m_statusNotifierHost = StatusNotifierHostRunning();
    m_icon = std::make_unique<QSystemTrayIcon>(record.icon);
    m_icon->setToolTip(record.tip);
    // A StatusNotifierItem host draws the menu itself from the exported one; on an
    // XEmbed tray the window opens it from the right-button message.
    if (m_statusNotifierHost)
        m_icon->setContextMenu(contextMenu);
    const bool host = m_statusNotifierHost;
    connect(m_icon.get(), &QSystemTrayIcon::activated, this,
            [this, host](QSystemTrayIcon::ActivationReason reason) {
                if (const int message = MessageFor(reason, host))
                    emit mouseMessage(message);
            });
    m_icon->show();
}

void QtTrayIcon::remove()
{
    if (!m_icon)
        return;
    m_icon->hide();
    // Deleted later: remove() can run from the icon's own activation.
    m_icon.release()->deleteLater();
}

bool QtTrayIcon::isPresent() const
{
    return m_icon != nullptr;
}

} // namespace augurix
