/*
 * Test clipboard that keeps only the latest data put there, while puts counts every call.
 */
#pragma once

#include "platform/Clipboard.h"

namespace augurix {

class FakeClipboard final : public Clipboard {
public:
    void put(std::unique_ptr<QMimeData> data) override
    {
        ++puts;
        held = std::move(data);
    }

    std::unique_ptr<QMimeData> held;
    int puts = 0;
};

} // namespace augurix
