#pragma once

namespace augurix {

// What the desktop's window system lets the program do with its own window.
class WindowSystem {
public:
    virtual ~WindowSystem() = default;
    // Whether the program can bring its own minimised window back and raise it. A
    // Wayland client can neither un-minimise nor raise itself, nor even learn that
    // the compositor minimised it: only a window mapped anew comes up in front there.
    virtual bool restoresMinimised() const = 0;
};

} // namespace augurix
