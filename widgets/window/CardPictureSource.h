#pragma once

#include "core/cards/Catalogue.h"
#include "widgets/window/CardImageList.h"

#include <QPixmap>

namespace augurix {

// Where the History window, its patterns and the copied card take a card's picture from:
// one line to change when the pictures come from elsewhere.
inline QPixmap CardPicture(CardIndex index, qreal devicePixelRatio)
{
    return CardImageList::Picture(index + 1, devicePixelRatio);
}

} // namespace augurix
