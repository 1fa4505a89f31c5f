#pragma once

#include "platform/Clipboard.h"

namespace augurix {

// QGuiApplication::clipboard(). On X11 the clipboard is served by the program that put
// something there: the running program serves it for as long as it runs (or until a
// clipboard manager takes it over).
class QtClipboard final : public Clipboard {
public:
    void put(std::unique_ptr<QMimeData> data) override;
};

} // namespace augurix
