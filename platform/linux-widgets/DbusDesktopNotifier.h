#pragma once

#include "platform/DesktopNotifier.h"

#include <QDBusConnection>
#include <QHash>
#include <QString>

class QDBusServiceWatcher;

namespace augurix {

// org.freedesktop.Notifications on the session bus. Every call is asynchronous: a
// service that is missing or slow costs the program nothing but an unanswered call.
class DbusDesktopNotifier final : public DesktopNotifier {
    Q_OBJECT
public:
    explicit DbusDesktopNotifier(QObject *parent = nullptr);

    void notify(const DesktopNotice &notice) override;

private slots:
    void onActionInvoked(uint id, const QString &actionKey);
    void onActivationToken(uint id, const QString &token);
    void onClosed(uint id, uint reason);

private:
    void listen();
    void forgetAll();

    QDBusConnection m_bus;
    bool m_listening = false;
    QDBusServiceWatcher *m_watcher = nullptr;
    // This program's notifications still on screen, each with the activation token the
    // service sent for its click (empty until then). The ids are the current owner's own:
    // a service that restarts numbers from 1 again.
    QHash<uint, QString> m_open;
};

} // namespace augurix
