#pragma once

#include "platform/WindowSystem.h"

#include <QList>
#include <QStringList>

namespace augurix {

// An X11-like window system by default; a test sets restores = false to play Wayland.
class FakeWindowSystem final : public WindowSystem {
public:
    bool restoresMinimised() const override { return restores; }
    void handOnActivationToken(const QString &token) override { tokens.append(token); }
    void offerCloseOnly(QWindow *window) override { closeOnly.append(window); }

    bool restores = true;
    QStringList tokens;
    QList<QWindow *> closeOnly;
};

} // namespace augurix
