#pragma once

#include "platform/widgets/TrayIcon.h"

#include <QSystemTrayIcon>

#include <memory>

namespace augurix {

// The notification-area icon through QSystemTrayIcon: an XEmbed tray, or a
// StatusNotifierItem host where one is registered on the session bus.
class QtTrayIcon final : public TrayIcon {
    Q_OBJECT
public:
    explicit QtTrayIcon(QObject *parent = nullptr);
    ~QtTrayIcon() override;

    bool isAvailable() const override;
    void add(const Record &record, QMenu *contextMenu) override;
    void remove() override;
    bool isPresent() const override;

    // The classic mouse message for an activation. A StatusNotifierItem host sends
    // one activation for a left click and never a double-click, so there that one
    // activation has to restore the window.
    static int MessageFor(QSystemTrayIcon::ActivationReason reason, bool statusNotifierHost);
    static bool StatusNotifierHostRunning();

private:
    std::unique_ptr<QSystemTrayIcon> m_icon;
    bool m_statusNotifierHost = false;
};

} // namespace augurix
