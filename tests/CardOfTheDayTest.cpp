#include "core/cards/CardOfTheDay.h"
#include "core/cards/CardView.h"
#include "core/cards/DailySchedule.h"
#include "core/settings/SettingsStore.h"
#include "platform/fake/FakeClock.h"
#include "platform/fake/FakeRandom.h"
#include "platform/fake/FakeSettingsBackend.h"
#include "platform/linux/StdRandom.h"

#include <QTimeZone>
#include <QtTest>

#include <set>

using namespace augurix;

namespace {

struct RecordingView final : CardView {
    void putCard(CardIndex index) override { shown.append(index); }
    void bringPanelToFront(Panel panel) override { front = panel; }
    void showWindowNormal() override { ++windowShows; }

    QList<int> shown;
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

QDateTime at(int hour, int minute, int second, int ms = 0, QDate day = QDate(2026, 12, 13))
{
    return QDateTime(day, QTime(hour, minute, second, ms));
}

} // namespace

class CardOfTheDayTest : public QObject {
    Q_OBJECT

private slots:
    void drawIndex_data()
    {
        QTest::addColumn<double>("r");
        QTest::addColumn<int>("index");
        QTest::newRow("zero") << 0.0 << 0;
        QTest::newRow("just below 1/78") << (1.0 / 78 - 1e-12) << 0;
        QTest::newRow("1/78") << (1.0 / 78) << 1;
        QTest::newRow("half") << 0.5 << 39;
        QTest::newRow("77/78") << (77.0 / 78) << 77;
        QTest::newRow("largest below one") << std::nextafter(1.0, 0.0) << 77;
        QTest::newRow("out of range high") << 1.0 << 77;
        QTest::newRow("out of range low") << -0.1 << 0;
    }
    void drawIndex()
    {
        QFETCH(double, r);
        QFETCH(int, index);
        QCOMPARE(int(CardOfTheDay::DrawIndex(r)), index);
    }

    void everyIndexComesUpOverManyDraws()
    {
        StdRandom random;
        random.seed(20261213);
        std::set<int> seen;
        for (int i = 0; i < 5000; ++i) {
            const double r = random.next();
            QVERIFY(r >= 0.0 && r < 1.0);
            seen.insert(CardOfTheDay::DrawIndex(r));
        }
        QCOMPARE(int(seen.size()), kCardCount);
        QCOMPARE(*seen.rbegin(), 77);
    }

    void firstRunWritesDefaultsAndShowsTheSettingsPanel()
    {
        Rig rig;
        rig.random.queueCard(41);
        rig.cards.RunLoadCardStep();
        QCOMPARE(rig.entry("Hour"), QStringLiteral("7"));
        QCOMPARE(rig.entry("Minute"), QStringLiteral("0"));
        QCOMPARE(rig.entry("Second"), QStringLiteral("0"));
        QCOMPARE(rig.entry("Date"), QStringLiteral("2026-12-13"));
        QCOMPARE(rig.entry("Card"), QStringLiteral("41"));
        QCOMPARE(rig.view.shown, QList<int>{41});
        QCOMPARE(rig.view.front, Panel::Settings);
        QVERIFY(!rig.backend.entries.contains("AutorunStartUp"));
    }

    void laterRunsShowTheStoredCardAgain_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<int>("expected");
        QTest::newRow("54") << "54" << 54;
        QTest::newRow("first card") << "0" << 0;
        QTest::newRow("last card") << "77" << 77;
    }
    void laterRunsShowTheStoredCardAgain()
    {
        QFETCH(QString, stored);
        QFETCH(int, expected);
        Rig rig;
        rig.backend.entries = {{"Hour", "7"}, {"Minute", "0"}, {"Second", "0"}, {"Card", stored}};
        rig.random.queueCard(12);
        for (int restart = 0; restart < 3; ++restart) {
            rig.view = RecordingView();
            rig.backend.writes.clear();
            rig.cards.RunLoadCardStep();
            QCOMPARE(rig.view.shown.last(), expected);
            QCOMPARE(rig.entry("Card"), stored);
            QCOMPARE(rig.view.front, Panel::Tarot);
            // Killed at any moment of the load, the store still holds the card of the day.
            for (const auto &[key, value] : std::as_const(rig.backend.writes)) {
                if (key == QLatin1String("Card"))
                    QCOMPARE(value, stored);
            }
        }
    }

    void aDamagedCardEntryDrawsAFreshCard_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<bool>("present");
        for (const char *bad : {"78", "-1", "abc", "1e3", "", " 5", "5.0", "100"})
            QTest::newRow(bad[0] ? bad : "empty") << QString::fromLatin1(bad) << true;
        QTest::newRow("missing") << QString() << false;
    }
    void aDamagedCardEntryDrawsAFreshCard()
    {
        QFETCH(QString, stored);
        QFETCH(bool, present);
        Rig rig;
        rig.backend.entries = {{"Hour", "7"}, {"Minute", "0"}, {"Second", "0"}};
        if (present)
            rig.backend.entries.insert("Card", stored);
        rig.random.queueCard(33);
        rig.cards.RunLoadCardStep();
        QCOMPARE(rig.view.shown, QList<int>{33});
        QCOMPARE(rig.entry("Card"), QStringLiteral("33"));
        QCOMPARE(rig.view.front, Panel::Tarot);
    }

    void theDisplayTimeDrawsOncePerDay()
    {
        Rig rig;
        rig.clock.set(at(6, 59, 50, 400));
        rig.cards.RunLoadCardStep();
        const int firstDraws = rig.draws();
        rig.tickUntil(at(6, 59, 59, 400));
        QCOMPARE(rig.draws(), firstDraws);
        QCOMPARE(rig.view.windowShows, 0);

        rig.tickUntil(at(7, 0, 0, 400));
        QCOMPARE(rig.draws(), firstDraws + 1);
        QCOMPARE(rig.entry("Date"), QStringLiteral("2026-12-14"));
        QCOMPARE(rig.view.windowShows, 1);

        rig.tickUntil(at(7, 5, 0, 400));
        QCOMPARE(rig.draws(), firstDraws + 1);
        QCOMPARE(rig.view.windowShows, 1);

        // Next morning, the next card.
        rig.tickUntil(at(7, 0, 0, 400, QDate(2026, 12, 14)));
        QCOMPARE(rig.draws(), firstDraws + 2);
        QCOMPARE(rig.entry("Date"), QStringLiteral("2026-12-15"));
        QCOMPARE(rig.view.windowShows, 2);
    }

    void twoTicksInTheDisplaySecondDrawOnceAndShowTwice()
    {
        Rig rig;
        rig.backend.entries = {{"Hour", "7"}, {"Minute", "0"}, {"Second", "0"}, {"Date", "2026-12-13"}};
        rig.clock.set(at(7, 0, 0, 100));
        rig.schedule.Tick();
        rig.clock.set(at(7, 0, 0, 900));
        rig.schedule.Tick();
        QCOMPARE(rig.draws(), 1);
        QCOMPARE(rig.view.windowShows, 2);
    }

    void aNewDisplayTimeIsObeyedFromTheNextTick()
    {
        Rig rig;
        rig.backend.entries = {{"Hour", "7"}, {"Minute", "0"}, {"Second", "0"}, {"Date", "2026-12-13"}};
        rig.clock.set(at(8, 59, 58, 500));
        rig.schedule.Tick();
        rig.backend.entries.insert("Hour", "9");
        rig.tickUntil(at(9, 0, 0, 500));
        QCOMPARE(rig.draws(), 1);
        QCOMPARE(rig.entry("Date"), QStringLiteral("2026-12-14"));
    }

    void aLaterDisplayTimeOnADrawnDayOnlyShowsTheWindow()
    {
        Rig rig;
        rig.backend.entries = {{"Hour", "7"}, {"Minute", "0"}, {"Second", "0"}, {"Date", "2026-12-14"}};
        rig.clock.set(at(9, 59, 59, 500));
        rig.schedule.Tick();
        rig.backend.entries.insert("Hour", "10");
        rig.tickUntil(at(10, 0, 1, 500));
        QCOMPARE(rig.draws(), 0);
        QCOMPARE(rig.view.windowShows, 1);
        QCOMPARE(rig.entry("Date"), QStringLiteral("2026-12-14"));
    }

    void dueDates_data()
    {
        QTest::addColumn<QString>("date");
        QTest::addColumn<bool>("draws");
        QTest::addColumn<QString>("dateAfter");
        QTest::newRow("today") << "2026-12-13" << true << "2026-12-14";
        QTest::newRow("missed three days") << "2026-12-10" << true << "2026-12-14";
        QTest::newRow("last year") << "2025-06-01" << true << "2026-12-14";
        QTest::newRow("tomorrow") << "2026-12-14" << false << "2026-12-14";
        // Only a display moment passed with the clock set ahead writes these.
        QTest::newRow("the day after tomorrow") << "2026-12-15" << true << "2026-12-14";
        QTest::newRow("years ahead") << "2031-01-01" << true << "2026-12-14";
        QTest::newRow("old short form, years ahead") << "1/1/31" << true << "2026-12-14";
        QTest::newRow("old short form, today") << "12/13/26" << true << "2026-12-14";
        QTest::newRow("garbage") << "not a date" << true << "2026-12-14";
        QTest::newRow("missing") << "" << true << "2026-12-14";
    }
    void dueDates()
    {
        QFETCH(QString, date);
        QFETCH(bool, draws);
        QFETCH(QString, dateAfter);
        Rig rig;
        rig.backend.entries = {{"Hour", "7"}, {"Minute", "0"}, {"Second", "0"}};
        if (!date.isEmpty())
            rig.backend.entries.insert("Date", date);
        const QLocale saved;
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
        rig.clock.set(at(7, 0, 0, 300));
        rig.schedule.Tick();
        QLocale::setDefault(saved);
        QCOMPARE(rig.draws(), draws ? 1 : 0);
        QCOMPARE(rig.entry("Date"), dateAfter);
        QCOMPARE(rig.view.windowShows, 1);
    }

    void tickTimings_data()
    {
        QTest::addColumn<QDateTime>("previous");
        QTest::addColumn<QDateTime>("now");
        QTest::addColumn<bool>("moment");
        QTest::newRow("exact second") << at(6, 59, 59, 990) << at(7, 0, 0, 990) << true;
        QTest::newRow("skipped second") << at(6, 59, 59, 900) << at(7, 0, 1, 50) << true;
        QTest::newRow("before") << at(6, 59, 58, 500) << at(6, 59, 59, 500) << false;
        QTest::newRow("after") << at(7, 0, 0, 500) << at(7, 0, 1, 500) << false;
        QTest::newRow("after a sleep") << at(6, 0, 0) << at(7, 30, 0) << false;
        QTest::newRow("clock set back across") << at(7, 0, 5) << at(6, 59, 58) << false;
        QTest::newRow("first tick off the second") << QDateTime() << at(7, 0, 1) << false;
        QTest::newRow("first tick on the second") << QDateTime() << at(7, 0, 0, 999) << true;
    }
    void tickTimings()
    {
        QFETCH(QDateTime, previous);
        QFETCH(QDateTime, now);
        QFETCH(bool, moment);
        const std::optional<QDateTime> prev = previous.isValid() ? std::optional(previous) : std::nullopt;
        QCOMPARE(DailySchedule::DisplayMoment(prev, now, 7 * 3600).has_value(), moment);
    }

    void aMomentJustBeforeMidnightBelongsToItsOwnDay()
    {
        Rig rig;
        rig.backend.entries = {{"Hour", "23"}, {"Minute", "59"}, {"Second", "59"}, {"Date", "2026-12-13"}};
        rig.clock.set(at(23, 59, 58, 950));
        rig.schedule.Tick();
        rig.clock.set(at(0, 0, 0, 50, QDate(2026, 12, 14))); // the timer skipped 23:59:59
        rig.schedule.Tick();
        QCOMPARE(rig.draws(), 1);
        QCOMPARE(rig.entry("Date"), QStringLiteral("2026-12-14"));
        // And the next evening draws again.
        rig.clock.set(at(23, 59, 59, 200, QDate(2026, 12, 14)));
        rig.schedule.Tick();
        QCOMPARE(rig.draws(), 2);
    }

    void badDisplayTimesNeverFire_data()
    {
        QTest::addColumn<QString>("hour");
        for (const char *bad : {"", "07 ", "24", "-1", "x", "1e3"})
            QTest::newRow(bad[0] ? bad : "empty") << QString::fromLatin1(bad);
    }
    void badDisplayTimesNeverFire()
    {
        QFETCH(QString, hour);
        Rig rig;
        rig.backend.entries = {{"Hour", hour}, {"Minute", "0"}, {"Second", "0"}, {"Date", "2026-12-13"}};
        rig.clock.set(at(23, 59, 0));
        rig.tickUntil(at(23, 59, 0, 0, QDate(2026, 12, 14)), 997);
        QCOMPARE(rig.draws(), 0);
        QCOMPARE(rig.view.windowShows, 0);
    }

    void daylightSavingDays_data()
    {
        QTest::addColumn<QDate>("day");
        QTest::addColumn<QString>("label");
        QTest::newRow("spring: 02:30 does not exist") << QDate(2026, 3, 29) << "spring";
        QTest::newRow("autumn: 02:30 happens twice") << QDate(2026, 10, 25) << "autumn";
    }
    void daylightSavingDays()
    {
        QFETCH(QDate, day);
        const QTimeZone berlin("Europe/Berlin");
        QVERIFY(berlin.isValid());
        Rig rig;
        rig.backend.entries = {
            {"Hour", "2"}, {"Minute", "30"}, {"Second", "0"}, {"Date", DateToTextForTest(day)}};
        rig.clock.set(QDateTime(day, QTime(0, 0, 0, 300), berlin));
        // Tick on the absolute time line through two days.
        int drawsOnTheDay = -1;
        while (rig.clock.now().date() <= day.addDays(1)) {
            rig.clock.set(rig.clock.now().addMSecs(1000).toTimeZone(berlin));
            rig.schedule.Tick();
            if (drawsOnTheDay < 0 && rig.clock.now().date() > day)
                drawsOnTheDay = rig.draws();
        }
        QVERIFY2(drawsOnTheDay <= 1, "at most one draw on the day");
        QCOMPARE(rig.draws() - drawsOnTheDay, 1); // and never none on the following day
    }

private:
    static QString DateToTextForTest(const QDate &day) { return day.toString(Qt::ISODate); }
};

QTEST_GUILESS_MAIN(CardOfTheDayTest)
#include "CardOfTheDayTest.moc"
