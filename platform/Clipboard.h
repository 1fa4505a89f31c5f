#pragma once

#include <QMimeData>

#include <memory>

namespace augurix {

// The desktop's clipboard: what "Copy Card" puts there, every format in one entry.
class Clipboard {
public:
    virtual ~Clipboard() = default;
    virtual void put(std::unique_ptr<QMimeData> data) = 0;
};

} // namespace augurix
