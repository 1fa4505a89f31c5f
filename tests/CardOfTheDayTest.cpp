/*
 * Qt Test cases for drawing the card of the day. DrawIndex maps a number in [0, 1) to one of 78
 * card indexes, and StdRandom with a fixed seed must reach every index. RunLoadCardStep, run on a
 * Rig whose random source, store and view are test doubles, must draw and store a card on the
 * first run. On later runs it must show the stored card, and it must draw afresh when the stored
 * entry is damaged.
 */
#include "platform/linux/StdRandom.h"
#include "tests/CardRig.h"

#include <QTimeZone>
#include <QtTest>

#include <set>

using namespace augurix;
using namespace augurix::test;

class CardOfTheDayTest : public QObject {
    Q_OBJECT

private slots:
    void drawIndex_data()
    {
        QTest::addColumn<double>("r");
        QTest::addColumn<int>("index");
        // Each row's index is r × 78 rounded down: half gives 39 and just below 1/78 gives 0. 1.0
        // and -0.1 lie outside the range and are clamped to 77 and 0.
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
        // A fixed seed makes the 5000 draws the same on every run.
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
        // With an empty store, the load writes the default time and the queued card 41 and brings
        // the settings panel to the front; the autorun entry stays unwritten.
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
        // Card 12 is queued but must never be drawn, since a valid stored card is shown on each of
        // the three restarts.
        rig.random.queueCard(12);
        for (int restart = 0; restart < 3; ++restart) {
            // The view and the write log are reset so that each restart is checked on its own.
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
        // Out-of-range, negative, non-numeric, exponent, empty, space-led and decimal texts all
        // count as damaged. The empty text needs its own row name.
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
};

QTEST_GUILESS_MAIN(CardOfTheDayTest)
#include "CardOfTheDayTest.moc"
