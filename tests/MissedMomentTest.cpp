// Display moments no tick fell in, on the main window with every outside service faked:
// the update question held open across the display time, and Tools -> Catch Up Missed
// Draws at a start after the display time and after a sleep.
#include "WindowRig.h"

#include "core/cards/Catalogue.h"

#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QTimer>
#include <QtTest>

using namespace augurix;

namespace {

const QDate kDay(2026, 12, 13);

QDateTime on(const QDate &day, int hour, int minute, int second, int ms = 0)
{
    return QDateTime(day, QTime(hour, minute, second, ms));
}

} // namespace

class MissedMomentTest : public QObject {
    Q_OBJECT

    std::unique_ptr<WindowRig> rig;

    // What an earlier run left, "Date" `dateOffset` days from the clock's day, with
    // catch-up as `catchUp` reads (absent when empty).
    void seed(int dateOffset, const QString &catchUp = QString())
    {
        rig->seedLaterStart(54);
        rig->seed("Date", DateToText(rig->clock.now().date().addDays(dateOffset)));
        if (!catchUp.isEmpty())
            rig->seed("CatchUp", catchUp);
    }
    void reminderDue()
    {
        rig->settings.entries.insert(SettingsStore::ScrambleText(QStringLiteral("Duration")),
                                     SettingsStore::ScrambleText(DateToText(kDay.addDays(-30))));
    }
    // Timer1 ticks at `moment`.
    void tickAt(const QDateTime &moment)
    {
        rig->clock.set(moment);
        auto *timer = rig->find<QTimer>("Timer1");
        QVERIFY(timer && timer->isActive());
        QVERIFY(QMetaObject::invokeMethod(timer, "timeout"));
    }
    // Timer1 ticks once a second from `first` up to `until`.
    void tickFrom(const QDateTime &first, const QDateTime &until)
    {
        for (QDateTime moment = first; moment <= until; moment = moment.addMSecs(1000))
            tickAt(moment);
    }
    int draws() const { return rig->journal.appends; }

private slots:
    void init() { rig = std::make_unique<WindowRig>(); }
    void cleanup() { rig.reset(); }

    void theUpdateQuestionOpenAcrossTheDisplayTime_data()
    {
        QTest::addColumn<QTime>("opens");
        QTest::addColumn<QTime>("closes");
        QTest::addColumn<int>("dateOffset");
        QTest::addColumn<bool>("fromSession");
        QTest::addColumn<bool>("drawsAtClose");
        QTest::addColumn<int>("drawsThatDay");
        const QTime before(6, 59, 50);
        const QTime after(7, 0, 15);
        QTest::newRow("across, due today") << before << after << 0 << false << true << 1;
        QTest::newRow("across, from the session into the tray") << before << after << 0 << true << true << 1;
        QTest::newRow("across, days missed before") << before << after << -3 << false << true << 1;
        QTest::newRow("across, today's card already drawn") << before << after << 1 << false << false << 0;
        QTest::newRow("closed before the display time")
            << before << QTime(6, 59, 58) << 0 << false << false << 1;
        QTest::newRow("opened after the display time") << QTime(7, 0, 5) << after << 0 << false << false << 0;
    }
    void theUpdateQuestionOpenAcrossTheDisplayTime()
    {
        QFETCH(QTime, opens);
        QFETCH(QTime, closes);
        QFETCH(int, dateOffset);
        QFETCH(bool, fromSession);
        QFETCH(bool, drawsAtClose);
        QFETCH(int, drawsThatDay);
        rig->clock.set(QDateTime(kDay, opens));
        seed(dateOffset);
        reminderDue();
        const QString dateBefore = rig->entry("Date");
        QStringList arguments;
        if (fromSession) {
            rig->seed("RunAtSysTray", "True");
            rig->autostart.entries.insert("KVFreeAugurix", {WindowRig::kProgram, "/STARTUP"});
            arguments << QStringLiteral("/STARTUP");
        }
        // Answered No once the clock has gone on to `closes`.
        rig->dialogs.onShow = [&] { rig->clock.set(QDateTime(kDay, closes)); };
        rig->dialogs.defaultAnswer = false;
        rig->random.queueCard(54); // the load's own draw, which keeps the stored card
        rig->random.queueCard(40);
        MainWindow &window = rig->load(arguments);
        QCOMPARE(rig->dialogs.shown.size(), 1);
        QVERIFY(rig->dialogs.shown.first().question);

        // The moment runs as the question closes, or not at all.
        QCOMPARE(draws(), drawsAtClose ? 1 : 0);
        QCOMPARE(window.isVisible(), drawsAtClose);
        QCOMPARE(rig->notifier.sent.size(), drawsAtClose ? 1 : 0);
        QCOMPARE(rig->find<QLabel>("lblCardName")->text(),
                 QString::fromUtf8(CardName[drawsAtClose ? 40 : 54]));
        QCOMPARE(rig->entry("Date"), drawsAtClose ? DateToText(kDay.addDays(1)) : dateBefore);
        if (fromSession)
            QVERIFY(rig->tray.isPresent());

        // The ticks go on through the display time, and the day has one draw at most.
        tickFrom(QDateTime(kDay, closes).addMSecs(1000), on(kDay, 7, 0, 30));
        QCOMPARE(draws(), drawsThatDay);
        QCOMPARE(rig->notifier.sent.size(), drawsThatDay);
    }

    void catchUpAtStart_data()
    {
        QTest::addColumn<QString>("catchUp");
        QTest::addColumn<QTime>("start");
        QTest::addColumn<int>("dateOffset");
        QTest::addColumn<bool>("drawsAtStart");
        QTest::addColumn<int>("drawsThatDay");
        const QTime late(8, 0, 0);
        QTest::newRow("off, after the display time") << "False" << late << -1 << false << 0;
        QTest::newRow("absent, after the display time") << "" << late << -1 << false << 0;
        QTest::newRow("not exactly True") << "true" << late << -1 << false << 0;
        QTest::newRow("on, Date yesterday") << "True" << late << -1 << true << 1;
        QTest::newRow("on, Date today") << "True" << late << 0 << true << 1;
        QTest::newRow("on, days missed") << "True" << late << -5 << true << 1;
        QTest::newRow("on, today's card already drawn") << "True" << late << 1 << false << 0;
        QTest::newRow("on, before the display time") << "True" << QTime(6, 0) << -1 << false << 1;
        QTest::newRow("on, in the display second") << "True" << QTime(7, 0, 0, 300) << -1 << true << 1;
    }
    void catchUpAtStart()
    {
        QFETCH(QString, catchUp);
        QFETCH(QTime, start);
        QFETCH(int, dateOffset);
        QFETCH(bool, drawsAtStart);
        QFETCH(int, drawsThatDay);
        rig->clock.set(QDateTime(kDay, start));
        seed(dateOffset, catchUp);
        const QString dateBefore = rig->entry("Date");
        rig->random.queueCard(54); // the load's own draw, which keeps the stored card
        rig->random.queueCard(40);
        MainWindow &window = rig->load();

        QCOMPARE(draws(), drawsAtStart ? 1 : 0);
        QCOMPARE(window.isVisible(), drawsAtStart);
        QCOMPARE(rig->notifier.sent.size(), drawsAtStart ? 1 : 0);
        if (drawsAtStart) {
            QCOMPARE(rig->find<QLabel>("lblCardName")->text(), QString::fromUtf8(CardName[40]));
            QCOMPARE(rig->entry("Date"), DateToText(kDay.addDays(1)));
        }

        // Half a second on, then once a second through the display time (after a jump
        // to just before it, which is a gap of its own).
        const QDateTime first = QDateTime(kDay, start).addMSecs(500);
        tickAt(first);
        tickFrom(std::max(first.addMSecs(1000), on(kDay, 6, 59, 58)), on(kDay, 7, 0, 30));
        QCOMPARE(draws(), drawsThatDay);
        QCOMPARE(rig->notifier.sent.size(), drawsThatDay);
        QCOMPARE(rig->entry("Date"), drawsThatDay ? DateToText(kDay.addDays(1)) : dateBefore);
    }

    void catchUpAfterASleep_data()
    {
        QTest::addColumn<bool>("catchUp");
        QTest::addColumn<QDateTime>("wake");
        QTest::addColumn<bool>("drawsAtWake");
        QTest::addColumn<int>("drawsThatMorning");
        const QDate next = kDay.addDays(1);
        // Asleep from 22:00 on a day whose card was drawn.
        QTest::newRow("on, ten hours, past the display time") << true << on(next, 8, 0, 0) << true << 1;
        QTest::newRow("off, ten hours, past the display time") << false << on(next, 8, 0, 0) << false << 0;
        QTest::newRow("on, two days") << true << on(next.addDays(1), 9, 0, 0) << true << 1;
        QTest::newRow("on, waking before the display time") << true << on(next, 6, 30, 0) << false << 1;
        QTest::newRow("on, waking in the display second") << true << on(next, 7, 0, 0, 400) << true << 1;
        QTest::newRow("on, the same evening") << true << on(kDay, 23, 30, 0) << false << 0;
    }
    void catchUpAfterASleep()
    {
        QFETCH(bool, catchUp);
        QFETCH(QDateTime, wake);
        QFETCH(bool, drawsAtWake);
        QFETCH(int, drawsThatMorning);
        rig->clock.set(on(kDay, 21, 59, 57));
        seed(1, catchUp ? QStringLiteral("True") : QString());
        rig->load();
        tickFrom(on(kDay, 21, 59, 58), on(kDay, 22, 0, 0));
        QCOMPARE(draws(), 0);

        rig->random.queueCard(40);
        tickAt(wake);
        QCOMPARE(draws(), drawsAtWake ? 1 : 0);
        QCOMPARE(rig->window->isVisible(), drawsAtWake);
        QCOMPARE(rig->notifier.sent.size(), drawsAtWake ? 1 : 0);
        if (drawsAtWake)
            QCOMPARE(rig->entry("Date"), DateToText(wake.date().addDays(1)));

        // The rest of that morning: the display time draws only what was not drawn yet.
        const QDateTime morning = on(wake.date(), 6, 59, 58);
        tickFrom(std::max(wake.addMSecs(1000), morning), std::max(wake, morning).addSecs(30));
        QCOMPARE(draws(), drawsThatMorning);
        QCOMPARE(rig->notifier.sent.size(), drawsThatMorning);
    }

    void theMenuItem_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<bool>("checked");
        QTest::newRow("absent") << "" << false;
        QTest::newRow("True") << "True" << true;
        QTest::newRow("False") << "False" << false;
        QTest::newRow("unreadable") << "yes please" << false;
    }
    void theMenuItem()
    {
        QFETCH(QString, stored);
        QFETCH(bool, checked);
        seed(0, stored);
        rig->load();
        auto *item = rig->find<QAction>("mnuCatchUp");
        QVERIFY(item);
        QVERIFY(rig->find<QMenu>("mnuTools")->actions().contains(item));
        QCOMPARE(item->text(), QStringLiteral("Catch &Up Missed Draws"));
        QVERIFY(item->isCheckable());
        QCOMPARE(item->isChecked(), checked);
        // The load only shows the stored choice; the user's choice is written at once.
        QCOMPARE(rig->entry("CatchUp"), stored);
        rig->settings.writes.clear();
        item->trigger();
        QCOMPARE(rig->writes(), QStringList{QStringLiteral("CatchUp=") + (checked ? "False" : "True")});
        item->trigger();
        QCOMPARE(rig->entry("CatchUp"), checked ? QStringLiteral("True") : QStringLiteral("False"));
    }
};

QTEST_MAIN(MissedMomentTest)
#include "MissedMomentTest.moc"
