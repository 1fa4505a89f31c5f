#pragma once

#include "core/cards/PastCards.h"

#include <QDate>
#include <QList>

#include <array>

namespace augurix {

// Which days the patterns look at, counted back from today (today included).
enum class PatternSpan { Last30Days, LastYear, Everything };

struct CardCount {
    CardIndex index = 0;
    int count = 0;
};

// How often each card came up in a span, and the shares of the arcana and suits.
struct CardPatterns {
    static constexpr int kSuitCount = 4;
    // The suits in the deck's order, as the shares list them.
    static constexpr std::array<Suit, kSuitCount> kSuitOrder = {Suit::Wands, Suit::Cups, Suit::Swords,
                                                                Suit::Pentacles};

    int cards = 0;                       // cards in the span
    int major = 0;                       // of them major arcana
    int reversed = 0;                    // of them reversed
    std::array<int, kSuitCount> suits{}; // minor arcana by suit, in kSuitOrder
    // Every card that came up, the most frequent first; equal counts in the deck's order
    // (The Fool .. The World, then wands, cups, swords, pentacles from ace to king).
    QList<CardCount> counts;
    QDate first; // the span's oldest and newest day with a card; invalid when none
    QDate last;
};

// `cards` as ReadPastCards lists them (newest first, one a day). Linear in the cards.
CardPatterns CountPatterns(const QList<PastCard> &cards, QDate today, PatternSpan span);

// The first day `span` covers, counted back from `today`; invalid for Everything.
QDate SpanStart(QDate today, PatternSpan span);

} // namespace augurix
