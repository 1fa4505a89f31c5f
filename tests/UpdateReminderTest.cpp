/*
 * Tests UpdateReminder, whose CheckUpdateReminder reads a date stored under a scrambled "Duration"
 * key and compares it with the clock's date. When more than 14 days lie between the two, in either
 * direction, it asks a yes/no question and stores today's date; on yes it opens the download
 * address. A Rig wires a FakeSettingsBackend behind a SettingsStore, a fixed clock, fake dialogs
 * and a recording browser, and the last constructor argument switches the reminder on or off. The
 * tests cover first starts, unreadable dates, refused writes, repeat calls in one start, and runs
 * of starts over many days.
 */
#include "core/app/UpdateReminder.h"
#include "core/links/Links.h"
#include "core/settings/SettingsStore.h"
#include "platform/fake/FakeBrowser.h"
#include "platform/fake/FakeClock.h"
#include "platform/fake/FakeDialogs.h"
#include "platform/fake/FakeSettingsBackend.h"

#include <QtTest>

using namespace augurix;

namespace {

// Every rig's clock starts on this date.
const QDate kToday(2026, 12, 13);

// One start: the store as the last run left it, today's clock, and the user's answer.
struct Rig {
    FakeSettingsBackend backend;
    SettingsStore store{backend};
    FakeClock clock{QDateTime(kToday, QTime(9, 30))};
    FakeDialogs dialogs;
    FakeBrowser browser;
    Links links{browser};
    // The reminder is declared last, so it is built after every member it refers to.
    UpdateReminder reminder{store, clock, dialogs, links, true};

    // This is the scrambled form of "Duration", the key the backend actually holds.
    static QString key() { return SettingsStore::ScrambleText(QStringLiteral("Duration")); }
    void storeDuration(const QString &plain)
    {
        // The value is stored scrambled, straight into the entries, so setting up a test does not
        // count as a write.
        backend.entries.insert(key(), SettingsStore::ScrambleText(plain));
    }
    QString duration() const { return SettingsStore::UnscrambleText(backend.entries.value(key())); }
    int questions() const { return int(dialogs.shown.size()); }
};

// The check as the card-of-the-day files have it: written in ISO, older files in the
// locale's short form.
class WithLocale {
public:
    // The saved locale is built before this body runs, so it holds the previous default, which the
    // destructor puts back.
    explicit WithLocale(const QLocale &locale) { QLocale::setDefault(locale); }
    ~WithLocale() { QLocale::setDefault(m_saved); }

private:
    QLocale m_saved;
};

} // namespace

class UpdateReminderTest : public QObject {
    Q_OBJECT

private slots:
    void dayDifferences_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<bool>("asks");

        QTest::newRow("same day") << kToday.toString(Qt::ISODate) << false;
        QTest::newRow("14 days before") << kToday.addDays(-14).toString(Qt::ISODate) << false;
        // A gap of 14 days in either direction stays quiet; 15 days asks, including a stored date
        // in the future.
        QTest::newRow("14 days after") << kToday.addDays(14).toString(Qt::ISODate) << false;
        QTest::newRow("15 days before") << kToday.addDays(-15).toString(Qt::ISODate) << true;
        QTest::newRow("15 days after, clock set back") << kToday.addDays(15).toString(Qt::ISODate) << true;
        QTest::newRow("a year before") << kToday.addYears(-1).toString(Qt::ISODate) << true;
        // Under a US locale, "11/29/26" reads as 29 November 2026, which is 14 days before the
        // clock's date.
        QTest::newRow("old short form, 14 days before") << QStringLiteral("11/29/26") << false;
        QTest::newRow("old short form, 15 days before") << QStringLiteral("11/28/26") << true;
        // Read in the wrong century this would lie 36500 days back and ask at every start.
        QTest::newRow("old short form, two-digit year, today") << QStringLiteral("12/13/26") << false;
        QTest::newRow("old short form, four-digit year") << QStringLiteral("12/13/2026") << false;
    }
    void dayDifferences()
    {
        QFETCH(QString, stored);
        QFETCH(bool, asks);
        const WithLocale us(QLocale(QLocale::English, QLocale::UnitedStates));
        Rig rig;
        rig.storeDuration(stored);
        // The answer is no, so a question never opens a page here.
        rig.dialogs.defaultAnswer = false;

        rig.reminder.CheckUpdateReminder();

        QCOMPARE(rig.questions(), asks ? 1 : 0);
        // Only a question moves the date; a quiet start leaves it as it was.
        QCOMPARE(rig.backend.writes.size(), asks ? 1 : 0);
        QCOMPARE(rig.duration(), asks ? QStringLiteral("2026-12-13") : stored);
        QVERIFY(rig.browser.opened.isEmpty());
    }

    void question()
    {
        Rig rig;
        rig.storeDuration(QStringLiteral("2026-10-01"));
        rig.reminder.CheckUpdateReminder();
        QCOMPARE(rig.questions(), 1);
        const FakeDialogs::Shown &shown = rig.dialogs.shown.first();
        QCOMPARE(shown.title, QStringLiteral("KV Free Augurix"));
        QCOMPARE(
            shown.text,
            QStringLiteral(
                "There maybe an update to this software available\rDo you want to check for an update?"));
        QCOMPARE(shown.icon, Dialogs::Icon::Information);
        QVERIFY(shown.question);
    }

    void firstStartAsksNothingAndWrites()
    {
        Rig rig;
        rig.reminder.CheckUpdateReminder();
        QCOMPARE(rig.questions(), 0);
        QCOMPARE(rig.backend.writes.size(), 1);
        // Key and value are both scrambled: a plain "Duration" is never there.
        QCOMPARE(rig.backend.writes.first().first, Rig::key());
        QVERIFY(!rig.backend.entries.contains(QStringLiteral("Duration")));
        QCOMPARE(rig.duration(), QStringLiteral("2026-12-13"));
    }

    void yesWritesBeforeItOpens()
    {
        Rig rig;
        rig.storeDuration(QStringLiteral("2026-10-01"));
        rig.dialogs.answers = {true};
        // The page is opened only once today's date is safely stored.
        int writesWhenOpened = -1;
        // This browser records how many writes had happened at the moment a page opened.
        struct OrderBrowser final : Browser {
            std::function<void(const QUrl &)> onOpen;
            void open(const QUrl &address) override { onOpen(address); }
        } browser;
        QList<QUrl> opened;
        browser.onOpen = [&](const QUrl &address) {
            writesWhenOpened = int(rig.backend.writes.size());
            opened.append(address);
        };
        Links links(browser);
        UpdateReminder reminder(rig.store, rig.clock, rig.dialogs, links, true);

        reminder.CheckUpdateReminder();

        QCOMPARE(opened, QList<QUrl>{Links::DownloadAddress()});
        // Exactly one write had already reached the backend when the download page opened.
        QCOMPARE(writesWhenOpened, 1);
        QCOMPARE(rig.duration(), QStringLiteral("2026-12-13"));
    }

    void answerNoOpensNothing()
    {
        Rig rig;
        rig.storeDuration(QStringLiteral("2026-10-01"));
        rig.dialogs.answers = {false};
        rig.reminder.CheckUpdateReminder();
        QCOMPARE(rig.questions(), 1);
        QVERIFY(rig.browser.opened.isEmpty());
        QCOMPARE(rig.duration(), QStringLiteral("2026-12-13"));
    }

    // The start-up sequence and the main window's load both call the check.
    void secondCallInOneStartAsksNothing_data()
    {
        QTest::addColumn<bool>("answer");
        QTest::addColumn<bool>("storeRefuses");
        QTest::newRow("yes") << true << false;
        QTest::newRow("no") << false << false;
        QTest::newRow("yes, store refuses") << true << true;
    }
    void secondCallInOneStartAsksNothing()
    {
        QFETCH(bool, answer);
        QFETCH(bool, storeRefuses);
        Rig rig;
        rig.storeDuration(QStringLiteral("2026-10-01"));
        rig.dialogs.defaultAnswer = answer;
        rig.backend.failWrites = storeRefuses;
        rig.reminder.CheckUpdateReminder();
        // A second call on the same object stays quiet, even when the store refused the first
        // write.
        rig.reminder.CheckUpdateReminder();
        QCOMPARE(rig.questions(), 1);
        // A page opens only for a yes answer whose date write succeeded.
        QCOMPARE(rig.browser.opened.size(), answer && !storeRefuses ? 1 : 0);
    }

    void refusedWriteOpensNoPage()
    {
        Rig rig;
        rig.storeDuration(QStringLiteral("2026-10-01"));
        rig.dialogs.answers = {true};
        rig.backend.failWrites = true;
        // The question is still asked, but with the write refused, a yes opens nothing.
        rig.reminder.CheckUpdateReminder();
        QCOMPARE(rig.questions(), 1);
        QVERIFY(rig.browser.opened.isEmpty());
    }

    void unreadableDurationIsReArmedWithoutAQuestion_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::newRow("garbage") << QStringLiteral("not a date");
        QTest::newRow("impossible date") << QStringLiteral("2026-02-30");
        QTest::newRow("impossible short form") << QStringLiteral("13/45/26");
    }
    void unreadableDurationIsReArmedWithoutAQuestion()
    {
        QFETCH(QString, stored);
        const WithLocale us(QLocale(QLocale::English, QLocale::UnitedStates));
        Rig rig;
        rig.storeDuration(stored);
        // A date that cannot be read is replaced by today's date, and no question is asked.
        rig.reminder.CheckUpdateReminder();
        QCOMPARE(rig.questions(), 0);
        QCOMPARE(rig.duration(), kToday.toString(Qt::ISODate));
        // Armed again: quiet for 14 days, then the question comes as after a first start.
        rig.clock.set(QDateTime(kToday.addDays(14), QTime(9, 30)));
        // Each start builds a new reminder, so the second-call guard of a single object plays no
        // part.
        UpdateReminder(rig.store, rig.clock, rig.dialogs, rig.links, true).CheckUpdateReminder();
        QCOMPARE(rig.questions(), 0);
        rig.clock.set(QDateTime(kToday.addDays(15), QTime(9, 30)));
        UpdateReminder(rig.store, rig.clock, rig.dialogs, rig.links, true).CheckUpdateReminder();
        QCOMPARE(rig.questions(), 1);
    }

    // Played over weeks of starts: the 15th day after the first start is the first to ask,
    // and each question starts the count again.
    void reArmsAfterEachQuestion()
    {
        Rig rig;
        QList<int> askedOnDay;
        // Day 0 is a first start and stores its date; day 15 asks and stores day 15, so the next
        // question comes on day 30.
        for (int day = 0; day <= 40; ++day) {
            rig.clock.set(QDateTime(kToday.addDays(day), QTime(8, 0)));
            const int before = rig.questions();
            UpdateReminder thisStart(rig.store, rig.clock, rig.dialogs, rig.links, true);
            thisStart.CheckUpdateReminder();
            if (rig.questions() > before)
                askedOnDay.append(day);
        }
        QCOMPARE(askedOnDay, (QList<int>{15, 30}));
    }

    // A build without the reminder: the starts that would ask, and the first start that
    // would store the date, leave everything as it was.
    void switchedOffNeverAsks_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::newRow("first start") << QString();
        QTest::newRow("15 days before") << kToday.addDays(-15).toString(Qt::ISODate);
        QTest::newRow("15 days after, clock set back") << kToday.addDays(15).toString(Qt::ISODate);
        QTest::newRow("a year before") << kToday.addYears(-1).toString(Qt::ISODate);
    }
    void switchedOffNeverAsks()
    {
        QFETCH(QString, stored);
        Rig rig;
        if (!stored.isEmpty())
            rig.storeDuration(stored);
        const auto storeBefore = rig.backend.entries;
        rig.dialogs.defaultAnswer = true;
        for (int day = 0; day <= 40; ++day) {
            rig.clock.set(QDateTime(kToday.addDays(day), QTime(8, 0)));
            // With the last argument false, neither call on any of the 41 days asks, writes or
            // opens anything, not even on a first start.
            UpdateReminder thisStart(rig.store, rig.clock, rig.dialogs, rig.links, false);
            thisStart.CheckUpdateReminder();
            thisStart.CheckUpdateReminder();
        }
        QCOMPARE(rig.questions(), 0);
        QVERIFY(rig.browser.opened.isEmpty());
        QVERIFY(rig.backend.writes.isEmpty());
        QCOMPARE(rig.backend.entries, storeBefore);
    }
};

QTEST_GUILESS_MAIN(UpdateReminderTest)
#include "UpdateReminderTest.moc"
