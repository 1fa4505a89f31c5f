/*
 * Maps a catalogue index in 0..77 to what the card is and to the text shown for it. FaceOf works
 * out suit and rank from the catalogue layout: 22 majors, then the Twos of Cups, Swords and Wands,
 * then Three through Queen in suit order, with the Two of Pentacles last. Names and readings come
 * from the tables through QCoreApplication::translate. The context passed to translate must match
 * the one each table was marked with.
 */
#include "core/cards/Catalogue.h"

#include <QCoreApplication>

namespace augurix {

namespace {

// Traditional arcanum number of each major card, in catalogue order.
constexpr std::array<int, kMajorCount> kArcanum = {
    13, // Death
    9,  // The Hermit
    20, // Judgement
    11, // Justice
    8,  // Strength
    14, // Temperance
    0,  // The Fool
    7,  // The Chariot
    15, // The Devil
    4,  // The Emperor
    3,  // The Empress
    12, // The Hanged Man
    5,  // The Hierophant
    2,  // The High Priestess
    6,  // The Lovers
    1,  // The Magician
    18, // The Moon
    17, // The Star
    19, // The Sun
    16, // The Tower
    21, // The World
    10, // Wheel of Fortune
};

// Indices 25..76 hold thirteen ranks from Three to Queen, four suits each; index 77 comes after
// them.
constexpr int kFirstFourSuitRank = 25; // Three of Cups
constexpr int kTwoOfPentacles = 77;

} // namespace

bool IsCardIndex(int index)
{
    return index >= 0 && index < kCardCount;
}

CardFace FaceOf(int index)
{
    CardFace face;
    // An index outside 0..77 gets the default face: not major, arcanum -1.
    if (!IsCardIndex(index))
        return face;
    if (index < kMajorCount) {
        face.major = true;
        face.arcanum = kArcanum[index];
        return face;
    }
    if (index == kTwoOfPentacles) {
        face.suit = Suit::Pentacles;
        face.rank = Rank::Two;
        return face;
    }
    if (index < kFirstFourSuitRank) {
        constexpr std::array<Suit, 3> twos = {Suit::Cups, Suit::Swords, Suit::Wands};
        face.suit = twos[index - kMajorCount];
        face.rank = Rank::Two;
        return face;
    }
    // Suit cycles in enum order and rank advances every four cards; index 30 gives offset 5, so
    // Pentacles and Three+1, which is Four.
    const int offset = index - kFirstFourSuitRank;
    face.suit = static_cast<Suit>(offset % 4);
    face.rank = static_cast<Rank>(static_cast<int>(Rank::Three) + offset / 4);
    return face;
}

QString SuitWord(Suit suit)
{
    switch (suit) {
    case Suit::Cups:
        return QStringLiteral("Cups");
    case Suit::Pentacles:
        return QStringLiteral("Pentacles");
    case Suit::Swords:
        return QStringLiteral("Swords");
    case Suit::Wands:
        return QStringLiteral("Wands");
    }
    return {};
}

QString RankWord(Rank rank)
{
    // Indexed by the Rank value, so this order must follow the enum.
    static const std::array<const char *, 14> words = {"Two",   "Three",  "Four", "Five", "Six",
                                                       "Seven", "Eight",  "Nine", "Ten",  "Ace",
                                                       "King",  "Knight", "Page", "Queen"};
    return QString::fromLatin1(words[static_cast<int>(rank)]);
}

QString CardNameText(int index)
{
    return IsCardIndex(index) ? QCoreApplication::translate("CardName", CardName[index]) : QString();
}

QString CardReadingText(int index)
{
    return IsCardIndex(index) ? QCoreApplication::translate("CardDesc", CardDesc[index]) : QString();
}

std::optional<CardIndex> ParseCardIndex(const QString &text)
{
    // Only one or two ASCII digits pass, so signs, spaces and "078" fail; "07" gives 7, and "78"
    // fails the range check below.
    if (text.isEmpty() || text.size() > 2)
        return std::nullopt;
    int value = 0;
    for (const QChar c : text) {
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return std::nullopt;
        value = value * 10 + (c.unicode() - '0');
    }
    if (!IsCardIndex(value))
        return std::nullopt;
    return static_cast<CardIndex>(value);
}

QString CardTitle(int index, bool reversed)
{
    const QString name = CardNameText(index);
    // The %1 placeholder lets a translation put the name anywhere in the phrase.
    return reversed ? QCoreApplication::translate("Card", "%1, reversed").arg(name) : name;
}

QString CardReading(int index, bool reversed)
{
    return reversed ? QCoreApplication::translate("CardDescReversed", CardDescReversed[index])
                    : CardReadingText(index);
}

QString CardPicturePath(int index)
{
    // The index is not padded: 5 gives ":/cards/r5.jpg".
    return QStringLiteral(":/cards/r%1.jpg").arg(index);
}

} // namespace augurix
