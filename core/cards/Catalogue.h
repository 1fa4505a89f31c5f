#pragma once

#include <QString>

#include <array>
#include <optional>

namespace augurix {

// A card index selects a card's name, reading and picture: 0..77.
using CardIndex = qint16;
inline constexpr int kCardCount = 78;
inline constexpr int kMajorCount = 22;

// Names in catalogue order (which is not the deck's traditional order), in English: the
// source texts of the translations (context "CardName"). What is shown goes through
// CardNameText.
extern const std::array<const char *, kCardCount> CardName;
// One reading per card, in the same order (context "CardDesc"); shown through CardReadingText.
extern const std::array<const char *, kCardCount> CardDesc;
// The reading of each card when it lies reversed, in the same order.
extern const std::array<const char *, kCardCount> CardDescReversed;

// A card's name and reading in the user's language (English when no translation is
// installed). Never for anything written to a file: files keep the card's index.
QString CardNameText(int index);
QString CardReadingText(int index);

enum class Suit { Cups, Pentacles, Swords, Wands };
enum class Rank { Two, Three, Four, Five, Six, Seven, Eight, Nine, Ten, Ace, King, Knight, Page, Queen };

// What a card is, for drawing its picture and for checking the tables.
struct CardFace {
    bool major = false;
    int arcanum = -1; // traditional number of a major card: The Fool 0 ... The World 21
    Suit suit = Suit::Cups;
    Rank rank = Rank::Two;
};

bool IsCardIndex(int index);
CardFace FaceOf(int index);
QString SuitWord(Suit suit);
QString RankWord(Rank rank);

// The stored "Card" text as an index: only the decimal digits of 0..77.
std::optional<CardIndex> ParseCardIndex(const QString &text);

// The card's name as shown everywhere: ", reversed" follows it for a reversed card.
QString CardTitle(int index, bool reversed);
// The reading of the card as it lies.
QString CardReading(int index, bool reversed);

// Resource path of a card's picture; the @2x twin sits beside it.
QString CardPicturePath(int index);

} // namespace augurix
