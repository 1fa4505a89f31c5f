#pragma once

#include "platform/RandomSource.h"

#include <random>

namespace augurix {

class StdRandom final : public RandomSource {
public:
    void seed(quint64 value) override { m_engine.seed(value); }
    double next() override
    {
        // 53 random bits scaled by 2^-53: always strictly below 1.
        return static_cast<double>(m_engine() >> 11) * 0x1.0p-53;
    }

private:
    std::mt19937_64 m_engine;
};

} // namespace augurix
