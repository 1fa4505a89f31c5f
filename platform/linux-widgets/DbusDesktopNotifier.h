#pragma once

#include "platform/DesktopNotifier.h"

#include <QSet>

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

    bool m_listening = false;
    QSet<uint> m_open; // ids of this program's notifications still on screen
};

} // namespace augurix
