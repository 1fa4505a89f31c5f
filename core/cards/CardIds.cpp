/*
 * Builds card ids that are the same in every language from the card's face: major cards use a
 * two-digit zero-padded arcanum (arcanum 7 gives "major_arcana.07"), minor cards the lowercased
 * suit and rank words.
 */
#include "core/cards/CardIds.h"

namespace augurix {

QString SuitId(Suit suit)
{
    return SuitWord(suit).toLower();
}

QString RankId(Rank rank)
{
    return RankWord(rank).toLower();
}

QString CanonicalCardId(CardIndex index)
{
    const CardFace face = FaceOf(index);
    if (face.major)
        return QStringLiteral("major_arcana.%1").arg(face.arcanum, 2, 10, QLatin1Char('0'));
    return QStringLiteral("minor_arcana.%1.%2").arg(SuitId(face.suit), RankId(face.rank));
}

} // namespace augurix
