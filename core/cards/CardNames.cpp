#include "core/cards/Catalogue.h"

namespace augurix {

// The table keeps one line per group of cards; alignment helps more than line filling.
// clang-format off
const std::array<const char *, kCardCount> CardName = {
    // Major arcana, indices 0..21
    "Death", "The Hermit", "Judgement", "Justice", "Strength", "Temperance", "The Fool", "The Chariot",
    "The Devil", "The Emperor", "The Empress", "The Hanged Man", "The Hierophant", "The High Priestess",
    "The Lovers", "The Magician", "The Moon", "The Star", "The Sun", "The Tower", "The World",
    "Wheel of Fortune",
    // Twos (the Two of Pentacles closes the catalogue)
    "Two of Cups", "Two of Swords", "Two of Wands",
    // Three to Queen, each rank in the suit order Cups, Pentacles, Swords, Wands
    "Three of Cups", "Three of Pentacles", "Three of Swords", "Three of Wands",
    "Four of Cups", "Four of Pentacles", "Four of Swords", "Four of Wands",
    "Five of Cups", "Five of Pentacles", "Five of Swords", "Five of Wands",
    "Six of Cups", "Six of Pentacles", "Six of Swords", "Six of Wands",
    "Seven of Cups", "Seven of Pentacles", "Seven of Swords", "Seven of Wands",
    "Eight of Cups", "Eight of Pentacles", "Eight of Swords", "Eight of Wands",
    "Nine of Cups", "Nine of Pentacles", "Nine of Swords", "Nine of Wands",
    "Ten of Cups", "Ten of Pentacles", "Ten of Swords", "Ten of Wands",
    "Ace of Cups", "Ace of Pentacles", "Ace of Swords", "Ace of Wands",
    "King of Cups", "King of Pentacles", "King of Swords", "King of Wands",
    "Knight of Cups", "Knight of Pentacles", "Knight of Swords", "Knight of Wands",
    "Page of Cups", "Page of Pentacles", "Page of Swords", "Page of Wands",
    "Queen of Cups", "Queen of Pentacles", "Queen of Swords", "Queen of Wands",
    "Two of Pentacles",
};
// clang-format on

} // namespace augurix
