#pragma once

#include <QString>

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
};

} // namespace augurix
