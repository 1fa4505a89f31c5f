#pragma once

#include "platform/RunningCopy.h"

#include <functional>

namespace augurix {

// The other copy in memory: a test sees whether this copy listens or asks, and plays a
// later start with laterStart().
class FakeRunningCopy final : public RunningCopy {
public:
    bool listen() override
    {
        ++listens;
        if (onListen)
            onListen();
        return listening = canListen;
    }
    bool askToShow() override
    {
        ++asks;
        if (onAsk)
            onAsk();
        return answered;
    }

    void laterStart(const QString &activationToken = {}) { emit showRequested(activationToken); }

    bool canListen = true;
    bool listening = false;
    bool answered = true;
    int listens = 0;
    int asks = 0;
    std::function<void()> onListen;
    std::function<void()> onAsk;
};

} // namespace augurix
