#pragma once

#include "core/cards/Catalogue.h"
#include "core/cards/PastCards.h"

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

    // Whether a value `r` in [0, 1) lays a card reversed: below one half.
    static bool DrawReversed(double r);

    // Draws the card of the day for `day`, shows it and records it. Returns the card.
    // With reversed cards chosen, one more value of the generator decides how it lies.
    PastCard LoadCards(const QDate &day);
    // The same for today by the clock.
    PastCard LoadCards();
    // Shows the card and stores it, "Card" and "CardReversed" in one save.
    void ShowCard(CardIndex index, bool reversed = false);
    // The main window's load step: first run or the stored card again. True on the first
    // run, whose draw is the day's card.
    bool RunLoadCardStep();

    // "Reversed Cards" (the entry "Reversed"): off unless it reads "True".
    static bool ReversedEnabled(const SettingsStore &store);
    // Stores the choice at once. Turned off, the card on show is shown upright at once;
    // turned on, it applies from the next draw.
    void SetReversedEnabled(bool enabled);
    // Whether the stored card of the day is shown reversed: only while the option is on.
    static bool StoredReversed(const SettingsStore &store);
    // The same from the stored texts of "Reversed" and "CardReversed".
    static bool StoredReversed(const QString &option, const QString &cardReversed);

private:
    SettingsStore &m_store;
    RandomSource &m_random;
    Clock &m_clock;
    CardView &m_view;
    CardJournal *m_journal;
};

} // namespace augurix
