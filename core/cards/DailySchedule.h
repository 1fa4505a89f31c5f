#pragma once

#include <QDateTime>

#include <optional>

namespace augurix {

class CardNotice;
class CardOfTheDay;
class CardView;
class Clock;
class SettingsStore;

// Once a second: at the display time bring the window up and, at most once per
// calendar day, draw a new card.
class DailySchedule {
public:
    // Ticks further apart than this are a sleep or a clock change, not timer jitter.
    static constexpr qint64 kMaxTickGapMs = 3000;

    // A card drawn at a display moment is announced through `notice`, when there is one.
    DailySchedule(SettingsStore &store, Clock &clock, CardOfTheDay &cards, CardView &view,
                  CardNotice *notice = nullptr);

    void Tick();

    // Seconds since midnight of the display time read from the store, if it is one.
    static std::optional<int> DisplaySecond(const QString &hour, const QString &minute,
                                            const QString &second);
    // The display moment has come when this tick falls in the display second, or when
    // the display second lies after the previous tick and at or before this one and
    // the previous tick was only moments ago (a timer that skipped a second). Returns
    // the calendar day the moment belongs to.
    static std::optional<QDate> DisplayMoment(const std::optional<QDateTime> &previous, const QDateTime &now,
                                              int displaySecond);
    // Whether the stored "Date" (absent when it cannot be read) calls for a draw on `today`:
    // anything but today's next day, which is the state after today's draw.
    static bool IsDrawDue(const std::optional<QDate> &due, const QDate &today);

private:
    SettingsStore &m_store;
    Clock &m_clock;
    CardOfTheDay &m_cards;
    CardView &m_view;
    CardNotice *m_notice;
    std::optional<QDateTime> m_previousTick;
};

} // namespace augurix
