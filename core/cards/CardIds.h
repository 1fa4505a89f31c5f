#pragma once

#include "core/cards/Catalogue.h"

#include <QString>

namespace augurix {

// A card's id as the open tarot deck layout names its files, the same in every language:
// "major_arcana.00" (The Fool) .. "major_arcana.21" (The World) by traditional number,
// "minor_arcana.<wands|cups|swords|pentacles>.<ace|two|..|ten|page|knight|queen|king>".
QString CanonicalCardId(CardIndex index);

// The card's suit as the deck layout's folder name ("wands"), or the rank ("knight").
QString SuitId(Suit suit);
QString RankId(Rank rank);

} // namespace augurix
