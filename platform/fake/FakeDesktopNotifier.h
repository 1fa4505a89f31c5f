#pragma once

#include "platform/DesktopNotifier.h"

#include <QList>

namespace augurix {

// Keeps every notice sent; click() plays the user choosing the notification.
class FakeDesktopNotifier final : public DesktopNotifier {
public:
    using DesktopNotifier::DesktopNotifier;

    void notify(const DesktopNotice &notice) override { sent.append(notice); }
    void click() { emit defaultActionInvoked(); }

    QList<DesktopNotice> sent;
};

} // namespace augurix
