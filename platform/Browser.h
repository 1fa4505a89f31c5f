#pragma once

#include <QUrl>

namespace augurix {

// Hands a web address to the desktop's default browser. Never waits; failures are dropped.
class Browser {
public:
    virtual ~Browser() = default;
    virtual void open(const QUrl &address) = 0;
};

} // namespace augurix
