#pragma once

#include "platform/RandomSource.h"

#include <QList>

namespace augurix {

// Hands out the queued values in order, then 0.5 for ever.
class FakeRandom final : public RandomSource {
public:
    void seed(quint64 value) override { seeds.append(value); }
    double next() override
    {
        ++draws;
        return queued.isEmpty() ? 0.5 : queued.takeFirst();
    }
    // Queues the value that draws card `index`.
    void queueCard(int index) { queued.append((index + 0.5) / 78.0); }

    QList<double> queued;
    QList<quint64> seeds;
    int draws = 0;
};

} // namespace augurix
