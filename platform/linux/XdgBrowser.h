#pragma once

#include "platform/Browser.h"

namespace augurix {

// Hands the address to xdg-open, which asks the desktop for its default browser.
class XdgBrowser final : public Browser {
public:
    void open(const QUrl &address) override;
};

} // namespace augurix
