#pragma once

namespace augurix {

// Tells whether another copy of this program was already running when this one started.
class InstanceGuard {
public:
    virtual ~InstanceGuard() = default;
    // Called once, first thing at start-up. A true answer means this copy must give way.
    virtual bool anotherIsRunning() = 0;
};

} // namespace augurix
