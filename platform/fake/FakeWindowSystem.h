#pragma once

#include "platform/WindowSystem.h"

namespace augurix {

// An X11-like window system by default; a test sets restores = false to play Wayland.
class FakeWindowSystem final : public WindowSystem {
public:
    bool restoresMinimised() const override { return restores; }

    bool restores = true;
};

} // namespace augurix
