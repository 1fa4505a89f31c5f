#pragma once

#include "platform/widgets/TrayIcon.h"

#include <QMenu>
#include <QPointer>

namespace augurix {

// An in-memory tray host. Tests fire the icon's mouse messages with click().
class FakeTrayIcon final : public TrayIcon {
public:
    using TrayIcon::TrayIcon;

    bool isAvailable() const override { return available; }
    void add(const Record &record, QMenu *contextMenu) override
    {
        ++addCalls;
        lastRecord = record;
        menu = contextMenu;
        // Like a real host, a second add for the same icon leaves one icon.
        if (available)
            present = true;
    }
    void remove() override
    {
        ++removeCalls;
        present = false;
    }
    bool isPresent() const override { return present; }

    void click(int message) { emit mouseMessage(message); }

    bool available = true;
    bool present = false;
    int addCalls = 0;
    int removeCalls = 0;
    Record lastRecord;
    QPointer<QMenu> menu;
};

} // namespace augurix
