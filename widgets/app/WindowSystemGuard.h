#pragma once

namespace augurix {

// Qt aborts the process when it cannot open the display it was given. While a guard
// lives, that abort becomes one sentence on standard error and exit status 1; Qt's other
// messages from the same attempt are held back and passed on when the guard is released.
// Wrap exactly the construction of the application object in one.
class WindowSystemGuard {
public:
    WindowSystemGuard();
    ~WindowSystemGuard();
    WindowSystemGuard(const WindowSystemGuard &) = delete;
    WindowSystemGuard &operator=(const WindowSystemGuard &) = delete;

    void release();

private:
    bool m_active = true;
};

} // namespace augurix
