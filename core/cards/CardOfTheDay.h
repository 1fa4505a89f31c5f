#pragma once

#include "core/cards/Catalogue.h"

#include <QDate>

namespace augurix {

class CardJournal;
class CardView;
class Clock;
class RandomSource;
class SettingsStore;

// Draws a card, shows it and remembers it as the current card across runs.
class CardOfTheDay {
public:
    // Every card of the day drawn goes into `journal`, when there is one.
    CardOfTheDay(SettingsStore &store, RandomSource &random, Clock &clock, CardView &view,
                 CardJournal *journal = nullptr);

    // The integer part of r x 78, for r in [0, 1).
    static CardIndex DrawIndex(double r);

    // Draws the card of the day for `day`, shows it and records it. Returns the card.
    CardIndex LoadCards(const QDate &day);
    // The same for today by the clock.
    CardIndex LoadCards();
    void ShowCard(CardIndex index);
    // The main window's load step: first run or the stored card again. True on the first
    // run, whose draw is the day's card.
    bool RunLoadCardStep();

private:
    SettingsStore &m_store;
    RandomSource &m_random;
    Clock &m_clock;
    CardView &m_view;
    CardJournal *m_journal;
};

} // namespace augurix
