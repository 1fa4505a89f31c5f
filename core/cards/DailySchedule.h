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

    // The ticks begin, once the main window has loaded. A display moment that passed after
    // `heldSince` (the update question kept the start from ticking) runs now; so does, with
    // catch-up on, today's display moment when it has passed. Either only when its draw is
    // still due, and at most once.
    void Start(const std::optional<QDateTime> &heldSince = std::nullopt);

    // "Catch Up Missed Draws" (Entry::CatchUp): off unless it reads "True".
    static bool CatchUpEnabled(const SettingsStore &store);
    static void SetCatchUpEnabled(SettingsStore &store, bool enabled);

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
    // The calendar day of the latest display second after `from` and at or before `to`,
    // however far apart they lie; none when the display second did not come between them.
    static std::optional<QDate> LatestMomentBetween(const QDateTime &from, const QDateTime &to,
                                                    int displaySecond);
    // Today's display moment when it has come by `now`: the day whose draw catch-up makes up.
    static std::optional<QDate> PassedToday(const QDateTime &now, int displaySecond);

private:
    std::optional<int> readDisplaySecond() const;
    // The display moment of `day` as a tick runs it: the draw when it is due, then the window.
    void runMoment(const QDate &day);
    // A display moment no tick fell in: run only when its draw is still due.
    void runMissedMoment(const QDate &day);

    SettingsStore &m_store;
    Clock &m_clock;
    CardOfTheDay &m_cards;
    CardView &m_view;
    CardNotice *m_notice;
    std::optional<QDateTime> m_previousTick;
};

} // namespace augurix
