/*
 * Test guard that answers with `running` and counts how often it was asked.
 */
#pragma once

#include "platform/InstanceGuard.h"

namespace augurix {

class FakeInstanceGuard final : public InstanceGuard {
public:
    bool anotherIsRunning() override
    {
        ++asked;
        return running;
    }
    bool running = false;
    int asked = 0;
};

} // namespace augurix
