#pragma once

#include <QtGlobal>

namespace augurix {

// One generator per process: seeded once, then every draw takes its next value.
class RandomSource {
public:
    virtual ~RandomSource() = default;
    virtual void seed(quint64 value) = 0;
    // Uniform in [0, 1).
    virtual double next() = 0;
};

} // namespace augurix
