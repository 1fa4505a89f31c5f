#include "core/cards/DailySchedule.h"

#include "core/cards/CardNotice.h"
#include "core/cards/CardOfTheDay.h"
#include "core/cards/CardView.h"
#include "core/settings/DateText.h"
#include "core/settings/SettingsStore.h"
#include "platform/Clock.h"

namespace augurix {

namespace {

int secondOfDay(const QDateTime &moment)
{
    return moment.time().msecsSinceStartOfDay() / 1000;
}

// Whether `target` lies in (from, to], where the range may wrap past midnight.
bool inWrappedRange(int from, int to, int target)
{
    if (from <= to)
        return target > from && target <= to;
    return target > from || target <= to;
}

} // namespace

DailySchedule::DailySchedule(SettingsStore &store, Clock &clock, CardOfTheDay &cards, CardView &view,
                             CardNotice *notice)
    : m_store(store), m_clock(clock), m_cards(cards), m_view(view), m_notice(notice)
{
}

std::optional<int> DailySchedule::DisplaySecond(const QString &hour, const QString &minute,
                                                const QString &second)
{
    const auto h = ParseNumber(Entry::Hour, hour);
    const auto m = ParseNumber(Entry::Minute, minute);
    const auto s = ParseNumber(Entry::Second, second);
    if (!h || !m || !s)
        return std::nullopt;
    return (*h * 60 + *m) * 60 + *s;
}

std::optional<QDate> DailySchedule::DisplayMoment(const std::optional<QDateTime> &previous,
                                                  const QDateTime &now, int displaySecond)
{
    const int nowSecond = secondOfDay(now);
    if (nowSecond == displaySecond)
        return now.date();
    if (!previous || !inWrappedRange(secondOfDay(*previous), nowSecond, displaySecond))
        return std::nullopt;
    // Measured on the absolute time line, so a daylight-saving shift is not a gap. Only
    // asked next to the display second: each local-time conversion has the C library
    // look at /etc/localtime again, and this runs every second all day.
    const qint64 gap = previous->msecsTo(now);
    if (gap < 0 || gap > kMaxTickGapMs)
        return std::nullopt;
    // A moment just before midnight caught by the first tick after it belongs to the day before.
    return displaySecond > nowSecond ? previous->date() : now.date();
}

bool DailySchedule::IsDrawDue(const std::optional<QDate> &due, const QDate &today)
{
    // A date that fell behind (a missed day) or that cannot be read is due now, so the
    // draw can never stop for good. So is one beyond tomorrow: no draw writes such a date,
    // but a display moment passed while the clock was set ahead does, and once the clock
    // is right again it would hold back the draw for as long as the clock was ahead.
    return !due || *due <= today || *due > today.addDays(1);
}

std::optional<QDate> DailySchedule::LatestMomentBetween(const QDateTime &from, const QDateTime &to,
                                                        int displaySecond)
{
    if (to < from)
        return std::nullopt;
    const QDate last = secondOfDay(to) >= displaySecond ? to.date() : to.date().addDays(-1);
    if (last > from.date() || (last == from.date() && displaySecond > secondOfDay(from)))
        return last;
    return std::nullopt;
}

std::optional<QDate> DailySchedule::PassedToday(const QDateTime &now, int displaySecond)
{
    if (secondOfDay(now) >= displaySecond)
        return now.date();
    return std::nullopt;
}

bool DailySchedule::CatchUpEnabled(const SettingsStore &store)
{
    return store.ReadTruth(Entry::CatchUp);
}

void DailySchedule::SetCatchUpEnabled(SettingsStore &store, bool enabled)
{
    store.WriteSetting(Entry::CatchUp, TruthText(enabled));
}

std::optional<int> DailySchedule::readDisplaySecond() const
{
    return DisplaySecond(m_store.ReadSetting(QString(Entry::Hour.key)),
                         m_store.ReadSetting(QString(Entry::Minute.key)),
                         m_store.ReadSetting(QString(Entry::Second.key)));
}

void DailySchedule::runMoment(const QDate &day)
{
    const auto due = DateFromText(m_store.ReadSetting(Entry::Date), day);
    std::optional<PastCard> drawn;
    if (IsDrawDue(due, day)) {
        m_store.WriteSetting(Entry::Date, DateToText(day.addDays(1)));
        drawn = m_cards.LoadCards(day);
    }
    m_view.showWindowNormal();
    if (drawn && m_notice)
        m_notice->Announce(drawn->index, drawn->reversed);
}

void DailySchedule::runMissedMoment(const QDate &day)
{
    // Unlike a moment on time, a missed one that finds its card drawn leaves the window
    // where the user put it.
    if (IsDrawDue(DateFromText(m_store.ReadSetting(Entry::Date), day), day))
        runMoment(day);
}

void DailySchedule::Start(const std::optional<QDateTime> &heldSince)
{
    const QDateTime now = m_clock.now();
    m_previousTick = now;
    const auto display = readDisplaySecond();
    if (!display)
        return;
    std::optional<QDate> missed;
    if (heldSince)
        missed = LatestMomentBetween(*heldSince, now, *display);
    if (!missed && CatchUpEnabled(m_store))
        missed = PassedToday(now, *display);
    if (missed)
        runMissedMoment(*missed);
}

void DailySchedule::Tick()
{
    const QDateTime now = m_clock.now();
    const std::optional<QDateTime> previous = m_previousTick;
    m_previousTick = now;

    const auto display = readDisplaySecond();
    if (!display)
        return;
    if (const auto moment = DisplayMoment(previous, now, *display)) {
        runMoment(*moment);
        return;
    }
    // The first tick after a gap (a sleep, the clock moved): with catch-up on, today's
    // display moment, passed in the gap, runs now if its draw is still due. Cheapest
    // questions first: this runs every second.
    if (!previous || !CatchUpEnabled(m_store))
        return;
    const auto today = PassedToday(now, *display);
    if (!today)
        return;
    // On the wall clock, which needs no time-zone lookup: a daylight-saving shift then looks
    // like a gap too, and at most asks once more whether today's draw is still due.
    const qint64 gap = previous->date().daysTo(now.date()) * 86'400'000 +
                       (now.time().msecsSinceStartOfDay() - previous->time().msecsSinceStartOfDay());
    if (gap >= 0 && gap <= kMaxTickGapMs)
        return;
    runMissedMoment(*today);
}

} // namespace augurix
