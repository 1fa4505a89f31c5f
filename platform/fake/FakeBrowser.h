/*
 * Test browser that records every address it is asked to open, in order.
 */
#pragma once

#include "platform/Browser.h"

#include <QList>

namespace augurix {

class FakeBrowser final : public Browser {
public:
    void open(const QUrl &address) override { opened.append(address); }
    QList<QUrl> opened;
};

} // namespace augurix
