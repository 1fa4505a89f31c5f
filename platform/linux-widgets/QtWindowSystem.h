#pragma once

#include "platform/WindowSystem.h"

#include <QString>

namespace augurix {

// The window system Qt's platform plugin talks to: X11 (xcb) or a Wayland compositor.
class QtWindowSystem final : public WindowSystem {
public:
    bool restoresMinimised() const override;
    void handOnActivationToken(const QString &token) override;

    // "xcb" restores a minimised window; "wayland", "wayland-egl" and the other
    // Wayland plugins cannot.
    static bool RestoresMinimised(const QString &platformName);
};

} // namespace augurix
