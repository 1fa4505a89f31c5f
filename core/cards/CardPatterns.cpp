/*
 * Tallies a list of past cards over a span of days: how often each card came up, how many were
 * reversed, major or of each suit, and the span's first and last day. A deck table built once
 * caches each card's place in the traditional order and its suit slot, so the count loop and the
 * sort need not re-derive faces. SpanStart gives the cutoff, and an invalid cutoff keeps every
 * day.
 */
#include "core/cards/CardPatterns.h"

#include <algorithm>

namespace augurix {

namespace {

// A card's place in the deck's traditional order: majors by number, then the suits in
// kSuitOrder, each from ace to king.
int DeckOrder(CardIndex index)
{
    const CardFace face = FaceOf(index);
    if (face.major)
        return face.arcanum;
    int rank = 0;
    switch (face.rank) {
    case Rank::Ace:
        rank = 0;
        break;
    case Rank::Page:
        rank = 10;
        break;
    case Rank::Knight:
        rank = 11;
        break;
    case Rank::Queen:
        rank = 12;
        break;
    case Rank::King:
        rank = 13;
        break;
    default: // Two .. Ten
        // Two maps to 1, and each later rank adds its distance from Two.
        rank = 1 + static_cast<int>(face.rank) - static_cast<int>(Rank::Two);
        break;
    }
    const auto suit = std::find(CardPatterns::kSuitOrder.begin(), CardPatterns::kSuitOrder.end(), face.suit) -
                      CardPatterns::kSuitOrder.begin();
    // Each suit takes 14 slots after the majors, so a Cups card sits 14 places after the Wands
    // card of the same rank.
    return kMajorCount + static_cast<int>(suit) * 14 + rank;
}

struct Deck {
    std::array<int, kCardCount> order{};
    std::array<int, kCardCount> suit{}; // index into kSuitOrder, -1 for a major card
    Deck()
    {
        for (CardIndex i = 0; i < kCardCount; ++i) {
            order[i] = DeckOrder(i);
            const CardFace face = FaceOf(i);
            suit[i] = face.major ? -1
                                 : static_cast<int>(std::find(CardPatterns::kSuitOrder.begin(),
                                                              CardPatterns::kSuitOrder.end(), face.suit) -
                                                    CardPatterns::kSuitOrder.begin());
        }
    }
};

const Deck &TheDeck()
{
    // Built on the first call and reused after that.
    static const Deck deck;
    return deck;
}

} // namespace

QDate SpanStart(QDate today, PatternSpan span)
{
    switch (span) {
    case PatternSpan::Last30Days:
        // Today plus the 29 days before it make 30 days.
        return today.addDays(-29);
    case PatternSpan::LastYear:
        // One year back plus one day, so the same calendar date a year ago falls outside the span.
        return today.addYears(-1).addDays(1);
    case PatternSpan::Everything:
        break;
    }
    return {};
}

CardPatterns CountPatterns(const QList<PastCard> &cards, QDate today, PatternSpan span)
{
    const Deck &deck = TheDeck();
    const QDate from = SpanStart(today, span);
    std::array<int, kCardCount> tally{};
    CardPatterns result;
    for (const PastCard &card : cards) {
        // An invalid cutoff, from Everything, skips no card.
        if (from.isValid() && card.day < from)
            continue;
        // Bad indices are dropped before they can index the tally or the deck table.
        if (!IsCardIndex(card.index))
            continue;
        ++tally[card.index];
        ++result.cards;
        if (card.reversed)
            ++result.reversed;
        if (deck.suit[card.index] < 0)
            ++result.major;
        else
            ++result.suits[deck.suit[card.index]];
        // Found by comparison rather than by list position, so the input's order does not matter
        // here.
        if (!result.first.isValid() || card.day < result.first)
            result.first = card.day;
        if (!result.last.isValid() || card.day > result.last)
            result.last = card.day;
    }
    for (CardIndex i = 0; i < kCardCount; ++i)
        if (tally[i] > 0)
            result.counts.append({i, tally[i]});
    // Equal counts fall back to deck order, so the result does not depend on how the input was
    // ordered.
    std::sort(result.counts.begin(), result.counts.end(), [&deck](const CardCount &a, const CardCount &b) {
        return a.count != b.count ? a.count > b.count : deck.order[a.index] < deck.order[b.index];
    });
    return result;
}

} // namespace augurix
