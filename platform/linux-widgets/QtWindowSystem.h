#pragma once

#include "platform/WindowSystem.h"

#include <QString>

#include <array>

namespace augurix {

// The window system Qt's platform plugin talks to: X11 (xcb) or a Wayland compositor.
class QtWindowSystem final : public WindowSystem {
public:
    bool restoresMinimised() const override;
    void handOnActivationToken(const QString &token) override;
    void offerCloseOnly(QWindow *window) override;

    // The Motif hints (flags, functions, decorations, input mode, status) of a window that
    // can be moved and closed and nothing else. Qt's own always offer resizing.
    static std::array<quint32, 5> CloseOnlyMotifHints();

    // "xcb" restores a minimised window; "wayland", "wayland-egl" and the other
    // Wayland plugins cannot.
    static bool RestoresMinimised(const QString &platformName);
};

} // namespace augurix
