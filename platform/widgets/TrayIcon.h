#pragma once

#include <QIcon>
#include <QObject>
#include <QString>

class QMenu;

namespace augurix {

// The notification-area icon. The backend turns whatever its tray host sends into
// the classic mouse message numbers, so one mapping table serves every host.
class TrayIcon : public QObject {
    Q_OBJECT
public:
    // The icon's record, kept from one add to the next.
    struct Record {
        QIcon icon;
        QString tip;
    };

    static constexpr int kLeftButtonDown = 0x0201;  // 513
    static constexpr int kLeftDoubleClick = 0x0203; // 515
    static constexpr int kRightButtonUp = 0x0205;   // 517

    using QObject::QObject;
    ~TrayIcon() override = default;

    // Whether a tray host is there to show an icon at all.
    virtual bool isAvailable() const = 0;
    // Adding while the icon is present leaves exactly one icon.
    virtual void add(const Record &record, QMenu *contextMenu) = 0;
    virtual void remove() = 0;
    virtual bool isPresent() const = 0;

signals:
    void mouseMessage(int message);
};

} // namespace augurix
