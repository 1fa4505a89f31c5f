#pragma once

#include <QByteArray>
#include <QObject>
#include <QString>

namespace augurix {

// A message shown by the desktop outside the program's windows.
struct DesktopNotice {
    QString summary;
    QString body;
    QByteArray picture;         // the picture the notification shows, encoded (PNG); or empty
    bool pictureTurned = false; // shown turned 180 degrees: a reversed card
};

// The desktop's notification service. Sending never waits for the service: one that is
// missing or does not answer simply shows nothing.
class DesktopNotifier : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;
    ~DesktopNotifier() override = default;

    virtual void notify(const DesktopNotice &notice) = 0;

signals:
    // The user chose the notification itself (its default action).
    void defaultActionInvoked();
};

} // namespace augurix
