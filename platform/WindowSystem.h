#pragma once

#include <QString>

class QWindow;

namespace augurix {

// What the desktop's window system lets the program do with its own window.
class WindowSystem {
public:
    virtual ~WindowSystem() = default;
    // Whether the program can bring its own minimised window back and raise it. A
    // Wayland client can neither un-minimise nor raise itself, nor even learn that
    // the compositor minimised it: only a window mapped anew comes up in front there.
    virtual bool restoresMinimised() const = 0;
    // Hands the window system the token that lets the next activation of a window of
    // this program bring it to the front (Wayland's activation); where no token is needed
    // (X11), nothing happens.
    virtual void handOnActivationToken(const QString &token) = 0;
    // Tells the window manager that `window` (created, not yet shown) can only be moved
    // and closed: a close button alone, no resizing, no minimise or maximise button. What
    // the window manager then draws is its own decision.
    virtual void offerCloseOnly(QWindow *window) = 0;
};

} // namespace augurix
