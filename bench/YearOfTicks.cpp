// A year of the program's life in a few seconds: the once-a-second tick and the daily
// draw, driven in-process by the fake clock, once over the in-memory store and once
// over the real settings file. Prints the time per tick and the process's memory at
// the start, after each quarter and at the end: both should stay flat.

#include "bench/ProcStatus.h"
#include "core/cards/CardOfTheDay.h"
#include "core/cards/CardView.h"
#include "core/cards/DailySchedule.h"
#include "core/settings/DateText.h"
#include "core/settings/SettingsStore.h"
#include "platform/fake/FakeClock.h"
#include "platform/fake/FakeRandom.h"
#include "platform/fake/FakeSettingsBackend.h"
#include "platform/linux/IniSettingsBackend.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QTemporaryDir>

#include <chrono>
#include <cstdio>
#include <cstring>
#include <memory>

using namespace augurix;

namespace {

constexpr qint64 kTicksPerDay = 24 * 60 * 60;

struct CountingView final : CardView {
    void putCard(CardIndex, bool) override { ++cardsPut; }
    void bringPanelToFront(Panel) override {}
    void showWindowNormal() override { ++windowShows; }
    long cardsPut = 0;
    long windowShows = 0;
};

double nsSince(std::chrono::steady_clock::time_point start, qint64 count)
{
    const auto elapsed = std::chrono::steady_clock::now() - start;
    return double(std::chrono::duration_cast<std::chrono::nanoseconds>(elapsed).count()) / double(count);
}

// What stepping the fake clock costs on its own, so it can be told apart from the tick.
double clockStepNs(const QDateTime &start)
{
    FakeClock clock(start);
    const auto begin = std::chrono::steady_clock::now();
    for (qint64 i = 0; i < kTicksPerDay; ++i)
        clock.advanceMs(1000);
    return nsSince(begin, kTicksPerDay);
}

void printMemory(const char *backend, const char *when, qint64 ticks)
{
    const ProcMemory m = ReadProcMemory();
    std::printf("memory backend=%s at=%s ticks=%lld rss_kib=%ld hwm_kib=%ld\n", backend, when,
                static_cast<long long>(ticks), m.rssKib, m.hwmKib);
}

int runYear(const char *name, SettingsBackend &backend, FakeSettingsBackend *fake, int days)
{
    const QDateTime start(QDate(2027, 1, 1), QTime(0, 0));
    SettingsStore store(backend);
    for (const Setting &time : {Entry::Hour, Entry::Minute, Entry::Second})
        store.WriteSetting(time, time.defaultText);
    store.WriteSetting(Entry::Date, DateToText(start.date()));
    store.WriteSetting(Entry::Card, QStringLiteral("0"));

    FakeClock clock(start);
    FakeRandom random;
    CountingView view;
    CardOfTheDay cards(store, random, clock, view);
    DailySchedule schedule(store, clock, cards, view);

    const qint64 total = kTicksPerDay * days;
    const double stepNs = clockStepNs(start);
    printMemory(name, "start", 0);

    qint64 done = 0;
    for (int quarter = 1; quarter <= 4; ++quarter) {
        const int quarterDays = days * quarter / 4 - days * (quarter - 1) / 4;
        const qint64 quarterTicks = kTicksPerDay * quarterDays;
        const auto begin = std::chrono::steady_clock::now();
        for (int day = 0; day < quarterDays; ++day) {
            for (qint64 i = 0; i < kTicksPerDay; ++i) {
                clock.advanceMs(1000);
                schedule.Tick();
            }
            // The program's event loop delivers what the settings object posts to itself.
            QCoreApplication::processEvents();
            // The fake keeps a journal of every write for the tests; the product has none.
            if (fake)
                fake->writes.clear();
        }
        const double ns = quarterTicks ? nsSince(begin, quarterTicks) : 0.0;
        done += quarterTicks;
        std::printf("ticks backend=%s quarter=%d ticks=%lld ns_per_tick=%.1f\n", name, quarter,
                    static_cast<long long>(quarterTicks), ns);
        printMemory(name, quarter == 4 ? "end" : "quarter", done);
    }
    std::printf("year backend=%s days=%d ticks=%lld draws=%d shows=%ld clock_step_ns=%.1f final_date=%s\n",
                name, days, static_cast<long long>(total), random.draws, view.windowShows, stepNs,
                qPrintable(store.ReadSetting(Entry::Date)));
    // One draw per simulated day, or the loop above did not do what it claims.
    return random.draws == days && view.windowShows == days ? 0 : 1;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    int days = 365;
    QString only;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--days") == 0 && i + 1 < argc)
            days = std::atoi(argv[++i]);
        else if (std::strcmp(argv[i], "--backend") == 0 && i + 1 < argc)
            only = QString::fromLatin1(argv[++i]);
    }
    if (days < 4) {
        std::fprintf(stderr, "usage: %s [--days N (>= 4)] [--backend fake|ini]\n", argv[0]);
        return 2;
    }

    int failures = 0;
    if (only.isEmpty() || only == QLatin1String("fake")) {
        FakeSettingsBackend backend;
        failures += runYear("fake", backend, &backend, days);
    }
    if (only.isEmpty() || only == QLatin1String("ini")) {
        // The real settings file, in a folder of its own so no user's settings are touched.
        QTemporaryDir config;
        qputenv("XDG_CONFIG_HOME", config.path().toLocal8Bit());
        IniSettingsBackend backend(QStringLiteral("AugurixBench"));
        failures += runYear("ini", backend, nullptr, days);
        std::printf("file %s bytes=%lld\n", qPrintable(backend.location()),
                    QFileInfo(backend.location()).size());
    }
    return failures == 0 ? 0 : 1;
}
