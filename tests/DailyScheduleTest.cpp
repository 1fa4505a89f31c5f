/*
 * Runs DailySchedule on a Rig whose fake clock the tests move by hand before each Tick. Each test
 * checks when a card is drawn (counted by the fake generator), what is written to the Date entry
 * and how often the window is shown. The display time comes from the Hour, Minute and Second
 * entries, which a change between ticks shows to be read afresh. Date holds the next day a draw is
 * due. The static DisplayMoment and LatestMomentBetween are tested directly on tables of times.
 */
#include "tests/CardRig.h"

#include <QTimeZone>
#include <QtTest>

#include <set>

using namespace augurix;
using namespace augurix::test;

class DailyScheduleTest : public QObject {
    Q_OBJECT

private slots:
    void theDisplayTimeDrawsOncePerDay()
    {
        Rig rig;
        rig.clock.set(at(6, 59, 50, 400));
        // The start-up load may draw by itself, so later counts are taken relative to firstDraws.
        rig.cards.RunLoadCardStep();
        const int firstDraws = rig.draws();
        rig.tickUntil(at(6, 59, 59, 400));
        QCOMPARE(rig.draws(), firstDraws);
        QCOMPARE(rig.view.windowShows, 0);

        // Crossing 07:00:00 draws once, moves Date to the next day and shows the window.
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
        // Both ticks fall inside the display second. The first draws and moves Date to tomorrow;
        // the second finds nothing due but still shows the window.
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
        // The new hour, written between ticks, is obeyed from the next tick, so 09:00:00 draws.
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
        // Date already names tomorrow, so the 10:00 moment shows the window without a draw and
        // leaves Date as it was.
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
        // Only a Date of exactly tomorrow holds the draw back. Past dates, dates further ahead,
        // unreadable text and a missing entry all draw and reset Date to tomorrow.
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
        // The default locale is set to US English only for the tick that reads the short forms,
        // then restored before the checks.
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
        rig.clock.set(at(7, 0, 0, 300));
        rig.schedule.Tick();
        QLocale::setDefault(saved);
        QCOMPARE(rig.draws(), draws ? 1 : 0);
        QCOMPARE(rig.entry("Date"), dateAfter);
        // The display moment shows the window in every row, whether or not it drew.
        QCOMPARE(rig.view.windowShows, 1);
    }

    void tickTimings_data()
    {
        QTest::addColumn<QDateTime>("previous");
        QTest::addColumn<QDateTime>("now");
        QTest::addColumn<bool>("moment");
        // The display second here is 7 * 3600 seconds after midnight, 07:00:00. A tick counts when
        // it reaches that second from before, even if the timer skipped it. It does not count
        // across a 90-minute gap, from inside the second, or with the clock set back.
        QTest::newRow("exact second") << at(6, 59, 59, 990) << at(7, 0, 0, 990) << true;
        QTest::newRow("skipped second") << at(6, 59, 59, 900) << at(7, 0, 1, 50) << true;
        QTest::newRow("before") << at(6, 59, 58, 500) << at(6, 59, 59, 500) << false;
        QTest::newRow("after") << at(7, 0, 0, 500) << at(7, 0, 1, 500) << false;
        QTest::newRow("after a sleep") << at(6, 0, 0) << at(7, 30, 0) << false;
        QTest::newRow("clock set back across") << at(7, 0, 5) << at(6, 59, 58) << false;
        QTest::newRow("first tick off the second") << QDateTime() << at(7, 0, 1) << false;
        // With no previous tick, only a tick landing inside the display second counts.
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

    // The span the update question was open: which display moment, if any, it held up.
    void momentsHeldUp_data()
    {
        QTest::addColumn<QDateTime>("from");
        QTest::addColumn<QDateTime>("to");
        QTest::addColumn<int>("displaySecond");
        QTest::addColumn<QDate>("day");
        const QDate today(2026, 12, 13);
        const int seven = 7 * 3600;
        // displaySecond counts from midnight, so 10 is 00:00:10 and 86399 is 23:59:59. The result
        // is the date of the latest moment passed between from and to. There is none when the span
        // opens inside or after the second, or runs backwards.
        QTest::newRow("across") << at(6, 59, 50) << at(7, 0, 15) << seven << today;
        QTest::newRow("closed on the second") << at(6, 59, 50) << at(7, 0, 0, 200) << seven << today;
        QTest::newRow("closed before") << at(6, 59, 50) << at(6, 59, 59, 900) << seven << QDate();
        QTest::newRow("opened in the second") << at(7, 0, 0, 100) << at(7, 0, 15) << seven << QDate();
        QTest::newRow("opened after") << at(7, 0, 5) << at(9, 0, 0) << seven << QDate();
        QTest::newRow("across midnight")
            << at(23, 59, 50) << at(0, 0, 20, 0, today.addDays(1)) << 10 << today.addDays(1);
        QTest::newRow("midnight, the evening's moment")
            << at(23, 59, 50) << at(0, 0, 20, 0, today.addDays(1)) << 86399 << today;
        // Over several days the latest moment wins. Ending at 08:00 gives the last day, ending at
        // 06:00 the day before.
        QTest::newRow("two days, the latest")
            << at(6, 0, 0) << at(8, 0, 0, 0, today.addDays(2)) << seven << today.addDays(2);
        QTest::newRow("two days, before the last one")
            << at(6, 0, 0) << at(6, 0, 0, 0, today.addDays(2)) << seven << today.addDays(1);
        QTest::newRow("clock set back") << at(7, 0, 15) << at(6, 59, 50) << seven << QDate();
    }
    void momentsHeldUp()
    {
        QFETCH(QDateTime, from);
        QFETCH(QDateTime, to);
        QFETCH(int, displaySecond);
        QFETCH(QDate, day);
        const auto moment = DailySchedule::LatestMomentBetween(from, to, displaySecond);
        QCOMPARE(moment.value_or(QDate()), day);
    }

    void aMomentJustBeforeMidnightBelongsToItsOwnDay()
    {
        Rig rig;
        rig.backend.entries = {{"Hour", "23"}, {"Minute", "59"}, {"Second", "59"}, {"Date", "2026-12-13"}};
        rig.clock.set(at(23, 59, 58, 950));
        rig.schedule.Tick();
        rig.clock.set(at(0, 0, 0, 50, QDate(2026, 12, 14))); // the timer skipped 23:59:59
        rig.schedule.Tick();
        // The skipped 23:59:59 still belongs to the 13th, so it draws and moves Date to the 14th,
        // not the 15th.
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
        // Padded, out-of-range, negative, non-numeric, exponent and empty hours never act as a
        // display time. The empty value gets a row name of its own.
        for (const char *bad : {"", "07 ", "24", "-1", "x", "1e3"})
            QTest::newRow(bad[0] ? bad : "empty") << QString::fromLatin1(bad);
    }
    void badDisplayTimesNeverFire()
    {
        QFETCH(QString, hour);
        Rig rig;
        rig.backend.entries = {{"Hour", hour}, {"Minute", "0"}, {"Second", "0"}, {"Date", "2026-12-13"}};
        rig.clock.set(at(23, 59, 0));
        // A whole day of 997 ms steps makes the ticks drift across each second, so the check does
        // not rest on one offset.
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
        // Europe/Berlin changes its clocks on both dates; the zone must exist for the test to mean
        // anything.
        const QTimeZone berlin("Europe/Berlin");
        QVERIFY(berlin.isValid());
        Rig rig;
        // Date is set to the day itself, so the 02:30:00 draw is due that day.
        rig.backend.entries = {
            {"Hour", "2"}, {"Minute", "30"}, {"Second", "0"}, {"Date", DateToTextForTest(day)}};
        rig.clock.set(QDateTime(day, QTime(0, 0, 0, 300), berlin));
        // Tick on the absolute time line through two days.
        int drawsOnTheDay = -1;
        while (rig.clock.now().date() <= day.addDays(1)) {
            // Each step adds one real second and converts back to Berlin time, so local dates and
            // clock times follow the zone's jumps.
            rig.clock.set(rig.clock.now().addMSecs(1000).toTimeZone(berlin));
            rig.schedule.Tick();
            // The count is taken at the first tick past local midnight. This splits the draws
            // between the day of the change and the next day.
            if (drawsOnTheDay < 0 && rig.clock.now().date() > day)
                drawsOnTheDay = rig.draws();
        }
        QVERIFY2(drawsOnTheDay <= 1, "at most one draw on the day");
        QCOMPARE(rig.draws() - drawsOnTheDay, 1); // and never none on the following day
    }

private:
    // ISO form, as in the Date values of the other tests.
    static QString DateToTextForTest(const QDate &day) { return day.toString(Qt::ISODate); }
};

QTEST_GUILESS_MAIN(DailyScheduleTest)
#include "DailyScheduleTest.moc"
