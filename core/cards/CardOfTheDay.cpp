#include "core/cards/CardOfTheDay.h"

#include "core/cards/CardView.h"
#include "core/cards/PastCards.h"
#include "core/settings/DateText.h"
#include "core/settings/SettingsStore.h"
#include "platform/Clock.h"
#include "platform/RandomSource.h"

#include <algorithm>
#include <cmath>

namespace augurix {

namespace {

// Whether `text` is one of the hour list's entries, "0" to "23" without leading zeros.
bool IsHourEntry(const QString &text)
{
    const auto hour = ParseNumber(Entry::Hour, text);
    return hour && NumberText(*hour) == text;
}

} // namespace

CardOfTheDay::CardOfTheDay(SettingsStore &store, RandomSource &random, Clock &clock, CardView &view,
                           CardJournal *journal)
    : m_store(store), m_random(random), m_clock(clock), m_view(view), m_journal(journal)
{
}

CardIndex CardOfTheDay::DrawIndex(double r)
{
    const int index = static_cast<int>(std::floor(r * kCardCount));
    // A generator that strays outside [0, 1) must still yield a card.
    return static_cast<CardIndex>(std::clamp(index, 0, kCardCount - 1));
}

bool CardOfTheDay::DrawReversed(double r)
{
    return r < 0.5;
}

PastCard CardOfTheDay::LoadCards(const QDate &day)
{
    // The name and reading tables are constant data, so there is nothing to fill.
    const CardIndex index = DrawIndex(m_random.next());
    // Without reversed cards the draw is what it always was, and takes nothing more.
    const bool reversed = ReversedEnabled(m_store) && DrawReversed(m_random.next());
    ShowCard(index, reversed);
    const PastCard card{day, index, reversed};
    RecordPastCard(m_journal, card);
    return card;
}

PastCard CardOfTheDay::LoadCards()
{
    return LoadCards(m_clock.now().date());
}

void CardOfTheDay::ShowCard(CardIndex index, bool reversed)
{
    m_view.putCard(index, reversed);
    // One save for both: a kill can never leave one card with another's orientation.
    m_store.WriteSettings({{Entry::Card, NumberText(index)}, {Entry::CardReversed, TruthText(reversed)}});
}

bool CardOfTheDay::ReversedEnabled(const SettingsStore &store)
{
    return store.ReadTruth(Entry::Reversed);
}

bool CardOfTheDay::StoredReversed(const SettingsStore &store)
{
    return StoredReversed(store.ReadSetting(Entry::Reversed), store.ReadSetting(Entry::CardReversed));
}

bool CardOfTheDay::StoredReversed(const QString &option, const QString &cardReversed)
{
    // Both are Truth entries: "True" exactly, anything else is off.
    return option == TruthText(true) && cardReversed == TruthText(true);
}

void CardOfTheDay::SetReversedEnabled(bool enabled)
{
    m_store.WriteSetting(Entry::Reversed, TruthText(enabled));
    if (enabled)
        return; // today's card stays as it was drawn; the next draw decides
    // Turned off: a reversed card of the day is shown, and stored, upright from now on.
    const auto stored = ParseCardIndex(m_store.ReadSetting(Entry::Card));
    if (stored && m_store.ReadTruth(Entry::CardReversed))
        ShowCard(*stored, false);
}

bool CardOfTheDay::RunLoadCardStep()
{
    const QString hour = m_store.ReadSetting(QString(Entry::Hour.key));
    const auto stored = ParseCardIndex(m_store.ReadSetting(Entry::Card));
    // Only a store with neither a display time nor a card is a first run: a damaged or
    // lost "Hour" beside a card must not throw the card of the day away.
    const bool firstRun = hour.isEmpty() && !stored;
    if (firstRun) {
        m_store.WriteSetting(Entry::Date, DateToText(m_clock.now().date()));
        for (const Setting &time : {Entry::Hour, Entry::Minute, Entry::Second})
            m_store.WriteSetting(time, time.defaultText);
        LoadCards();
        m_view.bringPanelToFront(Panel::Settings);
        return true;
    }

    // The rest of a later run's store is kept as it is; an hour the lists do not hold
    // takes its first-run value, so the daily schedule fires again.
    if (!IsHourEntry(hour))
        m_store.WriteSetting(Entry::Hour, Entry::Hour.defaultText);

    if (stored) {
        // The load draws as always, but the card of the day is never replaced in the store,
        // not even for a moment: a program killed before it wrote the card back would
        // have lost it.
        m_random.next();
        ShowCard(*stored, StoredReversed(m_store));
    } else {
        // A missing or damaged "Card" keeps the freshly drawn card.
        LoadCards();
    }
    m_view.bringPanelToFront(Panel::Tarot);
    return false;
}

} // namespace augurix
