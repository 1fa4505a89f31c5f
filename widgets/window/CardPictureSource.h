#pragma once

#include "core/cards/Catalogue.h"
#include "widgets/controls/CardPictures.h"

#include <QPixmap>

namespace augurix {

// Where the patterns and the copied card take a card's picture from:
// the built-in deck's.
inline QPixmap CardPicture(CardIndex index, qreal devicePixelRatio)
{
    return CardPictures().picture(index, CardPictures::kCardSlot, devicePixelRatio);
}

} // namespace augurix
