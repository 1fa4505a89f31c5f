#pragma once

#include "core/cards/Catalogue.h"

namespace augurix {

enum class Panel { Tarot, Settings };

// What the card logic needs from the main window.
class CardView {
public:
    virtual ~CardView() = default;
    // Picture on both picture boxes, name and reading on the card labels; a reversed
    // card's picture turned end over end, its name marked and its reversed reading.
    virtual void putCard(CardIndex index, bool reversed) = 0;
    virtual void bringPanelToFront(Panel panel) = 0;
    // Shows the window, not minimised, even when it was hidden in the tray.
    virtual void showWindowNormal() = 0;
};

} // namespace augurix
