#pragma once

#include <QDateTime>

namespace augurix {

// The local wall clock. Tests replace it to play a whole day in milliseconds.
class Clock {
public:
    virtual ~Clock() = default;
    virtual QDateTime now() const = 0;
};

} // namespace augurix
