#pragma once

#include "core/cards/Catalogue.h"

namespace augurix {

class CardView;
class Clock;
class RandomSource;
class SettingsStore;

// Draws a card, shows it and remembers it as the current card across runs.
class CardOfTheDay {
public:
    CardOfTheDay(SettingsStore &store, RandomSource &random, Clock &clock, CardView &view);

    // The integer part of r x 78, for r in [0, 1).
    static CardIndex DrawIndex(double r);

    void LoadCards();
    void ShowCard(CardIndex index);
    // The main window's load step: first run or the stored card again.
    void RunLoadCardStep();

private:
    SettingsStore &m_store;
    RandomSource &m_random;
    Clock &m_clock;
    CardView &m_view;
};

} // namespace augurix
