#pragma once

// One program run of the card logic for the tests: store, clock, generator and the card
// logic around a view that records what it was asked to show.

#include "core/cards/CardOfTheDay.h"
#include "core/cards/CardView.h"
#include "core/cards/DailySchedule.h"
#include "core/settings/SettingsStore.h"
#include "platform/fake/FakeClock.h"
#include "platform/fake/FakeRandom.h"
#include "platform/fake/FakeSettingsBackend.h"

#include <QDateTime>
#include <QList>

#include <optional>

namespace augurix::test {

struct RecordingView final : CardView {
    void putCard(CardIndex index, bool reversed) override
    {
        shown.append(index);
        reversedShown.append(reversed);
    }
    void bringPanelToFront(Panel panel) override { front = panel; }
    void showWindowNormal() override { ++windowShows; }

    QList<int> shown;
    QList<bool> reversedShown;
    std::optional<Panel> front;
    int windowShows = 0;
};

// One program run: store, clock, generator and the card logic around a recording view.
struct Rig {
    FakeSettingsBackend backend;
    SettingsStore store{backend};
    FakeClock clock;
    FakeRandom random;
    RecordingView view;
    CardOfTheDay cards{store, random, clock, view};
    DailySchedule schedule{store, clock, cards, view};

    QString entry(const char *key) const { return backend.entries.value(QLatin1String(key)); }
    // Ticks once a second (plus `jitterMs`) until `until`, like Timer1 does.
    void tickUntil(const QDateTime &until, qint64 stepMs = 1000)
    {
        while (clock.now() < until) {
            clock.advanceMs(stepMs);
            schedule.Tick();
        }
    }
    int draws() const { return random.draws; }
};

inline QDateTime at(int hour, int minute, int second, int ms = 0, QDate day = QDate(2026, 12, 13))
{
    return QDateTime(day, QTime(hour, minute, second, ms));
}

} // namespace augurix::test
