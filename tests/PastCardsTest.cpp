// The journal of past cards and the card's desktop notification, without any window.
#include "core/cards/PastCards.h"
#include "cli/PastCardsCommand.h"
#include "core/cards/CardNotice.h"
#include "core/cards/CardOfTheDay.h"
#include "core/cards/CardView.h"
#include "core/cards/DailySchedule.h"
#include "core/settings/DateText.h"
#include "core/settings/SettingsStore.h"
#include "platform/fake/FakeCardJournal.h"
#include "platform/fake/FakeClock.h"
#include "platform/fake/FakeDesktopNotifier.h"
#include "platform/fake/FakeRandom.h"
#include "platform/fake/FakeSettingsBackend.h"
#include "platform/linux/FileCardJournal.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace augurix;

namespace {

// Every view call is ignored, so CardOfTheDay and DailySchedule run without a window. The tests
// read the outcome from the journal, the notifier and the settings backend instead.
struct NullView final : CardView {
    void putCard(CardIndex, bool) override {}
    void bringPanelToFront(Panel) override {}
    void showWindowNormal() override {}
};

// One program run around the card logic, with the journal and the notifier faked.
struct Rig {
    // Members are built in the order they are declared. The store needs the backend, the notice
    // needs the store and the notifier, the cards need the store, random, clock, view and journal,
    // and the schedule needs the cards and the notice. Moving a line above what it takes would
    // hand it an object that is not built yet.
    FakeSettingsBackend backend;
    SettingsStore store{backend};
    // The clock starts two seconds before the 07:00:00 that seedLaterStart stores, so
    // tickSeconds(4) crosses that moment on its second tick.
    FakeClock clock{QDateTime(QDate(2026, 12, 13), QTime(6, 59, 58))};
    FakeRandom random;
    NullView view;
    FakeCardJournal journal;
    FakeDesktopNotifier notifier;
    CardNotice notice{store, &notifier};
    CardOfTheDay cards{store, random, clock, view, &journal};
    DailySchedule schedule{store, clock, cards, view, &notice};

    // What an earlier run left: the display time 07:00:00 and the card of the day.
    void seedLaterStart(int card, const QDate &due)
    {
        // Assigning the whole map drops any entry set before this call. This is why the tests that
        // change "Card" or "Hour" insert their entries after calling it.
        backend.entries = {{"Hour", "7"},
                           {"Minute", "0"},
                           {"Second", "0"},
                           {"Card", QString::number(card)},
                           {"Date", DateToText(due)}};
    }
    // Each step advances the clock before calling Tick, so the first Tick never sees the starting
    // time. From 06:59:58, the four ticks see 06:59:59, 07:00:00, 07:00:01 and 07:00:02.
    void tickSeconds(int seconds)
    {
        for (int i = 0; i < seconds; ++i) {
            clock.advanceMs(1000);
            schedule.Tick();
        }
    }
};

// Every text gets its own newline, so lines({"a", "b"}) is "a\nb\n" and an empty list gives an
// empty array. Tests append bytes with no newline after it to model a line cut short.
QByteArray lines(std::initializer_list<const char *> texts)
{
    QByteArray out;
    for (const char *text : texts)
        out += QByteArray(text) + '\n';
    return out;
}

// Captures what is written to standard error (the process's fd 2) while it lives.
class StderrCapture {
public:
    // dup(2) keeps the real standard error before dup2 points fd 2 at the temporary file. m_file
    // is declared first, so it is built before m_saved, and the file is opened before fd 2 is
    // redirected.
    StderrCapture() : m_saved(::dup(2))
    {
        m_file.open();
        ::dup2(m_file.handle(), 2);
    }
    ~StderrCapture() { restore(); }
    // It restores fd 2 first, so everything written so far is flushed into the file and later
    // output goes to the real stream. Only then does it read the file by name through a second
    // QFile.
    QByteArray text()
    {
        restore();
        QFile read(m_file.fileName());
        read.open(QIODevice::ReadOnly);
        return read.readAll();
    }

private:
    // After the first call m_saved is -1, so calling text() and then the destructor restores only
    // once. The fflush comes before dup2 so stdio output still in the buffer lands in the file,
    // not on the restored stream.
    void restore()
    {
        if (m_saved < 0)
            return;
        std::fflush(stderr);
        ::dup2(m_saved, 2);
        ::close(m_saved);
        m_saved = -1;
    }
    QTemporaryFile m_file;
    int m_saved;
};

} // namespace

// Each private slot is one test case. A slot ending in _data supplies rows that the slot of the
// same name reads with QFETCH.
class PastCardsTest : public QObject {
    Q_OBJECT

private slots:
    void journalLine()
    {
        // A journal line is an ISO date, one space, the index padded to two digits, and a newline.
        // Year 987 becomes "0987", and index 0 becomes "00".
        QCOMPARE(JournalLine({QDate(2026, 12, 13), 54}), QByteArray("2026-12-13 54\n"));
        QCOMPARE(JournalLine({QDate(987, 1, 2), 0}), QByteArray("0987-01-02 00\n"));
        QCOMPARE(JournalLine({QDate(2026, 1, 2), 7}), QByteArray("2026-01-02 07\n"));
    }

    void reading_data()
    {
        QTest::addColumn<QByteArray>("journal");
        QTest::addColumn<QStringList>("cards"); // newest first, "day index"
        QTest::addColumn<int>("skipped");

        QTest::newRow("no journal") << QByteArray() << QStringList{} << 0;
        QTest::newRow("in order, newest first")
            << lines({"2026-12-11 03", "2026-12-12 77", "2026-12-13 00"})
            << QStringList{"2026-12-13 00", "2026-12-12 77", "2026-12-11 03"} << 0;
        // "4" has only one digit and no newline after it, so the line counts as cut and is
        // skipped. Compare the next row, where the two-digit "45" is kept even without a newline.
        QTest::newRow("a last line cut by a kill")
            << lines({"2026-12-12 07"}) + "2026-12-13 4" << QStringList{"2026-12-12 07"} << 1;
        QTest::newRow("a whole last line without its newline")
            << lines({"2026-12-12 07"}) + "2026-12-13 45" << QStringList{"2026-12-13 45", "2026-12-12 07"}
            << 0;
        QTest::newRow("a cut line followed by later ones")
            << lines({"2026-12-12 07", "2026-12-1", "2026-12-14 09"})
            << QStringList{"2026-12-14 09", "2026-12-12 07"} << 1;
        // Nine lines are skipped here: the 30 February date, index 78, index -1, the one-digit
        // "5", the doubled blank, the dotted date, the name after the index, "garbage" and "x".
        // Only the 10th and the 12th survive.
        QTest::newRow("damaged and hand-edited lines")
            << lines({"2026-12-10 01", "2026-02-30 05", "2026-12-11 78", "2026-12-11 -1", "2026-12-11 5",
                      "2026-12-11  5", "13.12.2026 5", "2026-12-11 5 The Lovers", "garbage", "2026-12-11 x",
                      "2026-12-12 02"})
            << QStringList{"2026-12-12 02", "2026-12-10 01"} << 9;
        // Blank lines are neither cards nor skipped lines, so the count stays 0.
        QTest::newRow("blank lines are nothing")
            << lines({"", "2026-12-12 02", ""}) << QStringList{"2026-12-12 02"} << 0;
        QTest::newRow("Windows line ends") << QByteArray("2026-12-12 02\r\n2026-12-13 05\r\n")
                                           << QStringList{"2026-12-13 05", "2026-12-12 02"} << 0;
        // Trailing blanks and tabs are trimmed before a line is judged, and a line of blanks alone
        // counts as blank.
        QTest::newRow("trailing blanks and tabs") << lines({"2026-12-12 02  ", "2026-12-13 05\t", "   "})
                                                  << QStringList{"2026-12-13 05", "2026-12-12 02"} << 0;
        // Trimming the blank still leaves a one-digit index, so the line stays cut and counts as
        // one skipped line.
        QTest::newRow("a cut line with a blank after it is still cut")
            << lines({"2026-12-13 4 "}) << QStringList{} << 1;
        // The 13th appears three times and keeps 12, its last line. The list is ordered by day,
        // newest first, not by position in the file.
        QTest::newRow("one card a day, the last line for it wins")
            << lines({"2026-12-13 10", "2026-12-13 11", "2026-12-12 02", "2026-12-13 12"})
            << QStringList{"2026-12-13 12", "2026-12-12 02"} << 0;
        // A draw with the clock four days ahead, then the clock put right: the days come
        // back in order, each once, with the card recorded last for it.
        QTest::newRow("the clock set back") << lines({"2026-12-10 15", "2026-12-14 06", "2026-12-11 20",
                                                      "2026-12-12 30", "2026-12-13 40", "2026-12-14 49"})
                                            << QStringList{"2026-12-14 49", "2026-12-13 40", "2026-12-12 30",
                                                           "2026-12-11 20", "2026-12-10 15"}
                                            << 0;
        // The length is given explicitly because the bytes hold a NUL. The count is 2 bytes, a
        // newline, 13 characters and a newline, which makes 17. The first line is the one skipped
        // line.
        QTest::newRow("binary junk") << QByteArray("\0\xff\n2026-12-12 02\n", 17)
                                     << QStringList{"2026-12-12 02"} << 1;
    }
    // Each PastCard is formatted back to "day index", with the index padded to two digits, so it
    // compares directly with the row's strings.
    void reading()
    {
        QFETCH(QByteArray, journal);
        QFETCH(QStringList, cards);
        QFETCH(int, skipped);
        const PastCards past = ReadPastCards(journal);
        QStringList actual;
        for (const PastCard &card : past.cards)
            actual << card.day.toString(Qt::ISODate) + QLatin1Char(' ') +
                          QString::number(card.index).rightJustified(2, QLatin1Char('0'));
        QCOMPARE(actual, cards);
        QCOMPARE(past.skippedLines, skipped);
    }

    // With no settings stored, the load step draws a card and records it under the clock's day,
    // 2026-12-13.
    void firstRunRecordsItsCard()
    {
        Rig rig;
        rig.random.queueCard(21);
        rig.cards.RunLoadCardStep();
        QCOMPARE(rig.journal.text, QByteArray("2026-12-13 21\n"));
        QVERIFY2(rig.notifier.sent.isEmpty(), "the first card is not drawn at a display moment");
    }

    // A stored card 40 that is due tomorrow is taken as it is, so the start draws nothing and
    // appends nothing.
    void restartRecordsNothing()
    {
        Rig rig;
        rig.seedLaterStart(40, QDate(2026, 12, 14));
        rig.cards.RunLoadCardStep();
        QCOMPARE(rig.journal.appends, 0);
    }

    // A start that finds "Card" damaged draws a new card: it is recorded under the day,
    // and is that day's card until the display time draws one for the same day.
    void repairDrawAtStart_data()
    {
        QTest::addColumn<QTime>("start");
        QTest::addColumn<QString>("storedCard");
        QTest::addColumn<QDate>("due");         // "Date"
        QTest::addColumn<QByteArray>("before"); // the journal as the start finds it
        QTest::addColumn<QByteArray>("after");  // the file after 07:00:02
        QTest::addColumn<QStringList>("listed");
        const QDate today(2026, 12, 13), tomorrow(2026, 12, 14);
        const QByteArray yesterday = lines({"2026-12-12 33"});
        // An unreadable "Card" at 06:59:58 makes the start draw 21 under the 13th. At 07:00:00 the
        // display time adds 17 under the same day, and because the last line for a day wins, 17 is
        // listed.
        QTest::newRow("damaged before the display time, then the draw")
            << QTime(6, 59, 58) << "seventy" << today << yesterday
            << yesterday + lines({"2026-12-13 21", "2026-12-13 17"})
            << QStringList{"2026-12-13 17", "2026-12-12 33"};
        // Starting at 09:00 with "Date" already tomorrow means the day's draw is past. The
        // repair's 21 follows the earlier 08 and becomes the day's card, and the four ticks up to
        // 09:00:04 reach no display time.
        QTest::newRow("damaged after the day's draw: the repair is the day's card")
            << QTime(9, 0, 0) << "" << tomorrow << yesterday + lines({"2026-12-13 08"})
            << yesterday + lines({"2026-12-13 08", "2026-12-13 21"})
            << QStringList{"2026-12-13 21", "2026-12-12 33"};
        QTest::newRow("a sound card: the restart records nothing")
            << QTime(6, 59, 58) << "40" << today << yesterday << yesterday + lines({"2026-12-13 17"})
            << QStringList{"2026-12-13 17", "2026-12-12 33"};
    }
    // seedLaterStart stores card 0, and the insert then replaces it with the row's "Card" text.
    // The clock is set after seeding and before the load step, so the start sees the row's time.
    void repairDrawAtStart()
    {
        QFETCH(QTime, start);
        QFETCH(QString, storedCard);
        QFETCH(QDate, due);
        QFETCH(QByteArray, before);
        QFETCH(QByteArray, after);
        QFETCH(QStringList, listed);
        Rig rig;
        rig.seedLaterStart(0, due);
        rig.backend.entries.insert("Card", storedCard);
        rig.journal.text = before;
        rig.clock.set(QDateTime(QDate(2026, 12, 13), start));
        rig.random.queueCard(21); // the start's draw
        rig.random.queueCard(17); // the display time's
        rig.cards.RunLoadCardStep();
        rig.tickSeconds(4);
        QCOMPARE(rig.journal.text, after);
        QStringList actual;
        // Each listed card is formatted back through JournalLine and trimmed of its newline, so it
        // compares with the row's "day index" text.
        for (const PastCard &card : ReadPastCards(rig.journal.text).cards)
            actual << QString::fromLatin1(JournalLine(card).trimmed());
        QCOMPARE(actual, listed);
    }

    // The seeded card 40 is due today, so crossing 07:00:00 draws once. That gives one journal
    // line and one notice, whose summary is the drawn card's name.
    void displayTimeDrawRecordsAndAnnounces()
    {
        Rig rig;
        rig.seedLaterStart(40, QDate(2026, 12, 13));
        rig.random.queueCard(17);
        rig.tickSeconds(4); // across 07:00:00
        QCOMPARE(rig.journal.text, QByteArray("2026-12-13 17\n"));
        QCOMPARE(rig.notifier.sent.size(), 1);
        QCOMPARE(rig.notifier.sent.first().summary, QString::fromUtf8(CardName[17]));

        // The same moment again that day (the clock set back) draws nothing, so nothing is added.
        rig.clock.set(QDateTime(QDate(2026, 12, 13), QTime(6, 59, 58)));
        rig.tickSeconds(4);
        // The day's draw has already happened, so passing 07:00:00 again adds no line and sends no
        // notice.
        QCOMPARE(rig.journal.appends, 1);
        QCOMPARE(rig.notifier.sent.size(), 1);

        // The next day's draw is a line of its own, under that day.
        rig.random.queueCard(2);
        rig.clock.set(QDateTime(QDate(2026, 12, 14), QTime(6, 59, 58)));
        rig.tickSeconds(4);
        QCOMPARE(rig.journal.text, QByteArray("2026-12-13 17\n2026-12-14 02\n"));
        QCOMPARE(rig.notifier.sent.size(), 2);
    }

    // The display time is 23:59:59. The first tick lands half a second before it, and the second
    // tick lands after midnight, having jumped over it. The draw is still recorded, under the
    // 13th, the day of the moment, not the 14th shown by the clock.
    void aMomentBeforeMidnightIsRecordedUnderItsDay()
    {
        Rig rig;
        rig.seedLaterStart(40, QDate(2026, 12, 13));
        rig.backend.entries.insert("Hour", "23");
        rig.backend.entries.insert("Minute", "59");
        rig.backend.entries.insert("Second", "59");
        rig.clock.set(QDateTime(QDate(2026, 12, 13), QTime(23, 59, 58, 500)));
        rig.schedule.Tick();
        rig.clock.set(QDateTime(QDate(2026, 12, 14), QTime(0, 0, 0, 600))); // skipped the second itself
        rig.schedule.Tick();
        QVERIFY2(rig.journal.text.startsWith("2026-12-13 "), rig.journal.text.constData());
    }

    // Even when the journal refuses the write, the draw is still stored in the settings and the
    // notice is still sent.
    void aJournalThatCannotBeWrittenStopsNothing()
    {
        Rig rig;
        rig.journal.failWrites = true;
        rig.seedLaterStart(40, QDate(2026, 12, 13));
        rig.random.queueCard(17);
        rig.tickSeconds(4);
        QCOMPARE(rig.backend.entries.value("Card"), QString("17"));
        QCOMPARE(rig.notifier.sent.size(), 1);
    }

    // Only the exact text "False" turns notices off. A missing entry, an empty one, an unreadable
    // one and lower-case "false" all leave them on.
    void notifyEntry_data()
    {
        QTest::addColumn<QString>("stored"); // "<missing>" for none
        QTest::addColumn<bool>("enabled");
        QTest::newRow("missing") << "<missing>" << true;
        QTest::newRow("True") << "True" << true;
        QTest::newRow("False") << "False" << false;
        QTest::newRow("empty") << "" << true;
        QTest::newRow("unreadable") << "no thanks" << true;
        QTest::newRow("lower case") << "false" << true;
    }
    // Besides the parsed value, Announce sends only when notices are enabled. Reading the entry
    // never writes to the backend.
    void notifyEntry()
    {
        QFETCH(QString, stored);
        QFETCH(bool, enabled);
        Rig rig;
        if (stored != QLatin1String("<missing>"))
            rig.backend.entries.insert("Notify", stored);
        QCOMPARE(CardNotice::NotifyEnabled(rig.store), enabled);
        rig.notice.Announce(5);
        QCOMPARE(rig.notifier.sent.size(), enabled ? 1 : 0);
        QVERIFY2(rig.backend.writes.isEmpty(), "reading the entry writes nothing");
    }

    // SetNotifyEnabled stores "False" or "True". With notices off, the display-time draw still
    // appends its line but sends nothing.
    void notifyOffStillRecords()
    {
        Rig rig;
        rig.seedLaterStart(40, QDate(2026, 12, 13));
        CardNotice::SetNotifyEnabled(rig.store, false);
        QCOMPARE(rig.backend.entries.value("Notify"), QString("False"));
        rig.tickSeconds(4);
        QVERIFY(rig.notifier.sent.isEmpty());
        QCOMPARE(rig.journal.appends, 1);
        CardNotice::SetNotifyEnabled(rig.store, true);
        QCOMPARE(rig.backend.entries.value("Notify"), QString("True"));
    }

    // For every card index, the summary is the card's name. The body is a shorter leading part of
    // the description that ends in '.', '!' or '?'. The picture is whatever the given callback
    // returns for that index.
    void noticeContent()
    {
        for (int index = 0; index < kCardCount; ++index) {
            const DesktopNotice notice = CardNotice::NoticeFor(CardIndex(index), false, [](CardIndex card) {
                return QByteArray("picture of ") + QByteArray::number(card);
            });
            QCOMPARE(notice.summary, QString::fromUtf8(CardName[index]));
            const QString reading = QString::fromUtf8(CardDesc[index]);
            QVERIFY(reading.startsWith(notice.body));
            QVERIFY2(notice.body.size() < reading.size(), qPrintable(notice.body));
            QVERIFY(notice.body.endsWith(QLatin1Char('.')) || notice.body.endsWith(QLatin1Char('!')) ||
                    notice.body.endsWith(QLatin1Char('?')));
            // The picture comes from the windows' source of pictures, for this card.
            QCOMPARE(notice.picture, QByteArray("picture of ") + QByteArray::number(index));
        }
    }

    // A sentence ends at '.', '!' or '?' followed by a blank or by the end of the text. This is
    // why the dot in "2.5" does not end one. Text with no ending is returned trimmed, so "No end
    // at all " gives "No end at all".
    void firstSentence_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("first");
        QTest::newRow("two sentences") << "One thing. Another."
                                       << "One thing.";
        QTest::newRow("double blank") << "Stop here.  Not here."
                                      << "Stop here.";
        QTest::newRow("question") << "Ready? Go."
                                  << "Ready?";
        QTest::newRow("exclamation") << "Now! Then."
                                     << "Now!";
        QTest::newRow("dot inside a word") << "Worth 2.5 coins. More."
                                           << "Worth 2.5 coins.";
        QTest::newRow("one sentence") << "Only one."
                                      << "Only one.";
        QTest::newRow("no full stop") << "No end at all "
                                      << "No end at all";
    }
    void firstSentence()
    {
        QFETCH(QString, text);
        QFETCH(QString, first);
        QCOMPARE(CardNotice::FirstSentence(text), first);
    }

    // Each output line is the date, two blanks and the card's name, newest first. A count of -1 in
    // a row means no limit is given.
    void historyCommand_data()
    {
        QTest::addColumn<QByteArray>("journal");
        QTest::addColumn<int>("count"); // -1: all
        QTest::addColumn<QString>("out");
        QTest::addColumn<QString>("errHas"); // empty: nothing on standard error
        QTest::addColumn<int>("status");
        const QByteArray three = lines({"2026-12-11 03", "2026-12-12 77", "2026-12-13 00"});
        const QString n0 = QString::fromUtf8(CardName[0]), n3 = QString::fromUtf8(CardName[3]),
                      n77 = QString::fromUtf8(CardName[77]);
        const QString note =
            "Note: 2 lines of /data/KVFreeAugurix/history.txt could not be read and were skipped.";
        const QString unreadable =
            "The journal of past cards /data/KVFreeAugurix/history.txt holds no line that "
            "reads as a card.\n" +
            note;

        QTest::newRow("all") << three << -1
                             << "2026-12-13  " + n0 + "\n2026-12-12  " + n77 + "\n2026-12-11  " + n3 + "\n"
                             << QString() << 0;
        QTest::newRow("the last two") << three << 2 << "2026-12-13  " + n0 + "\n2026-12-12  " + n77 + "\n"
                                      << QString() << 0;
        QTest::newRow("more than there are")
            << three << 50 << "2026-12-13  " + n0 + "\n2026-12-12  " + n77 + "\n2026-12-11  " + n3 + "\n"
            << QString() << 0;
        // The 13th and the 12th are drawn again later in the file, and the last line for each day
        // wins. So the 13th shows card 3 and the 12th shows card 0.
        QTest::newRow("the last two days, one card each")
            << three + lines({"2026-12-13 03", "2026-12-12 00"}) << 2
            << "2026-12-13  " + n3 + "\n2026-12-12  " + n0 + "\n"
            << QString() << 0;
        // An empty journal is not an error: the message goes to standard error and the status
        // stays 0.
        QTest::newRow("empty journal")
            << QByteArray() << -1 << QString() << "No card has been recorded yet" << 0;
        QTest::newRow("only blank lines")
            << QByteArray("\n \r\n") << -1 << QString() << "No card has been recorded yet" << 0;
        // With no card readable, the status is 1. The row checks only the first sentence of the
        // message, up to and including its newline, not the note about skipped lines.
        QTest::newRow("only a cut line")
            << QByteArray("2026-12-1") << -1 << QString() << unreadable.left(unreadable.indexOf("Note")) << 1;
        QTest::newRow("only damaged lines")
            << lines({"2026-12-1", "oops"}) << -1 << QString() << unreadable << 1;
        QTest::newRow("Windows line ends") << QByteArray("2026-12-11 03\r\n2026-12-12 77\r\n") << -1
                                           << "2026-12-12  " + n77 + "\n2026-12-11  " + n3 + "\n"
                                           << QString() << 0;
        // "oops" and the final cut "2026" make two skipped lines, so the note is printed. Status 0
        // is kept because one card was read, and a count of 1 shows only the 13th.
        QTest::newRow("damaged lines are counted")
            << lines({"2026-12-12 77", "oops", "2026-12-13 00"}) + "2026" << 1 << "2026-12-13  " + n0 + "\n"
            << note << 0;
    }
    // A negative count becomes std::nullopt, meaning all cards. Standard error must be either
    // empty or contain the expected text and end with a newline. The command never appends to the
    // journal.
    void historyCommand()
    {
        QFETCH(QByteArray, journal);
        QFETCH(int, count);
        QFETCH(QString, out);
        QFETCH(QString, errHas);
        QFETCH(int, status);
        FakeCardJournal fake;
        fake.text = journal;
        const CommandOutput output =
            PastCardsCommand(fake, count < 0 ? std::nullopt : std::optional<int>(count));
        QCOMPARE(output.exitStatus, status);
        QCOMPARE(output.out, out);
        if (errHas.isEmpty())
            QCOMPARE(output.err, QString());
        else
            QVERIFY2(output.err.contains(errHas) && output.err.endsWith(QLatin1Char('\n')),
                     qPrintable(output.err));
        QCOMPARE(fake.appends, 0);
    }

    // When the journal cannot be read, the command prints nothing on standard output and gives
    // status 1. Its error names the path and the reason from the journal.
    void historyCommandOnAnUnreadableJournal()
    {
        FakeCardJournal fake;
        fake.unreadable = true;
        const CommandOutput output = PastCardsCommand(fake, std::nullopt);
        QCOMPARE(output.exitStatus, 1);
        QVERIFY(output.out.isEmpty());
        QCOMPARE(output.err,
                 QString("The journal of past cards /data/KVFreeAugurix/history.txt could not be read: "
                         "it is not a regular file.\n"));
    }

    // The real file: appended line by line, a cut line left by a kill, and a folder
    // that cannot be written.
    void fileJournal()
    {
        // Pointing XDG_DATA_HOME at a fresh folder puts the journal under it. Before any write,
        // the missing file reads as empty text rather than as a failure.
        QTemporaryDir data;
        qputenv("XDG_DATA_HOME", data.path().toLocal8Bit());
        FileCardJournal journal(QStringLiteral("KVFreeAugurix"));
        QCOMPARE(journal.location(), data.path() + "/KVFreeAugurix/history.txt");
        QCOMPARE(journal.contents().text, std::optional<QByteArray>(QByteArray()));

        QVERIFY(journal.append(JournalLine({QDate(2026, 12, 12), 7})));
        // A kill in the middle of the next write leaves this much of it.
        {
            QFile file(journal.location());
            QVERIFY(file.open(QIODevice::Append));
            file.write("2026-12-13 4");
        }
        // The earlier raw write left no newline at the end of the file. As the expected text
        // shows, this append still begins on a new line, so its own line is not glued to the cut
        // one.
        QVERIFY(journal.append(JournalLine({QDate(2026, 12, 14), 9})));
        // The cut line stays on a line of its own, where reading skips it.
        QCOMPARE(*journal.contents().text, QByteArray("2026-12-12 07\n2026-12-13 4\n2026-12-14 09\n"));
        const PastCards past = ReadPastCards(*journal.contents().text);
        QCOMPARE(past.cards, (QList<PastCard>{{QDate(2026, 12, 14), 9}, {QDate(2026, 12, 12), 7}}));
        QCOMPARE(past.skippedLines, 1);
    }

    void fileJournalThatCannotBeWritten_data()
    {
        QTest::addColumn<bool>("fileInTheWay");
        QTest::addColumn<QString>("cause"); // as the warning gives it, with the folder's path
        QTest::newRow("a folder without write permission")
            << false << "the folder %1/KVFreeAugurix could not be made (Permission denied)";
        QTest::newRow("a file where the folder should be")
            << true << "%1/KVFreeAugurix is a file, not a folder";
    }
    void fileJournalThatCannotBeWritten()
    {
        QFETCH(bool, fileInTheWay);
        QFETCH(QString, cause);
        // Root can write into a folder whose mode forbids writing, so the permission case cannot
        // fail for root and is skipped.
        if (!fileInTheWay && ::geteuid() == 0)
            QSKIP("root writes anywhere a mode forbids");
        QTemporaryDir data;
        if (fileInTheWay) {
            QFile inTheWay(data.path() + "/KVFreeAugurix");
            QVERIFY(inTheWay.open(QIODevice::WriteOnly));
        } else {
            // Taking away write permission on the data folder makes creating the program's folder
            // inside it fail.
            QVERIFY(QFile::setPermissions(data.path(), QFile::ReadOwner | QFile::ExeOwner));
        }
        qputenv("XDG_DATA_HOME", data.path().toLocal8Bit());
        FileCardJournal journal(QStringLiteral("KVFreeAugurix"));
        StderrCapture err;
        QVERIFY(!journal.append(JournalLine({QDate(2026, 12, 12), 7})));
        QVERIFY(!journal.append(JournalLine({QDate(2026, 12, 13), 8})));
        const QByteArray warned = err.text();
        QCOMPARE(warned.count("KV Free Augurix: cannot record the card of the day in "), 1);
        QVERIFY2(warned.contains("the program goes on"), warned.constData());
        QVERIFY2(warned.contains(" (" + cause.arg(data.path()).toLocal8Bit() + "); "), warned.constData());
        // When the folder could not be made, no journal file exists, so reading still gives empty
        // text.
        if (!fileInTheWay)
            QCOMPARE(journal.contents().text, std::optional<QByteArray>(QByteArray()));
        // Write permission is given back so QTemporaryDir can remove the folder when the test
        // ends.
        QFile::setPermissions(data.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }

    // Only a regular file is read or written: a named pipe would hold the read (and the
    // window that asked for it) for ever, and a device would be read without end.
    void fileJournalThatIsNotARegularFile_data()
    {
        QTest::addColumn<QString>("what"); // what stands where the journal should be
        QTest::addColumn<QString>("failure");
        QTest::newRow("a named pipe") << "fifo"
                                      << "it is a named pipe, not a regular file";
        QTest::newRow("a link to an endless device") << "/dev/zero"
                                                     << "it is a character device, not a regular file";
        QTest::newRow("a folder") << "folder"
                                  << "it is a folder, not a regular file";
        QTest::newRow("a file past the cap") << "huge"
                                             << "it is larger than 16 MiB, far more than a journal of past "
                                                "cards ever holds";
    }
    // The program's folder is made first. Each case then puts something that is not a regular
    // journal at the journal's path, and then checks both reading and appending.
    void fileJournalThatIsNotARegularFile()
    {
        QFETCH(QString, what);
        QFETCH(QString, failure);
        QTemporaryDir data;
        qputenv("XDG_DATA_HOME", data.path().toLocal8Bit());
        FileCardJournal journal(QStringLiteral("KVFreeAugurix"));
        QVERIFY(QDir().mkpath(data.path() + "/KVFreeAugurix"));
        const QByteArray path = QFile::encodeName(journal.location());
        QFile file(journal.location());
        if (what == "fifo")
            QCOMPARE(::mkfifo(path.constData(), 0600), 0);
        else if (what == "folder")
            QVERIFY(QDir().mkdir(journal.location()));
        else if (what == "huge") // sparse: nothing is written to the disk
            QVERIFY(file.open(QIODevice::WriteOnly) && file.resize(FileCardJournal::kMaxJournalBytes + 1));
        else
            QVERIFY(QFile::link(what, journal.location()));
        // The file was opened only in the "huge" case. Closing it here releases the handle before
        // the journal reads the path.
        file.close();

        // A refused read gives no text at all, not empty text, and carries the failure reason
        // instead.
        const JournalText read = journal.contents();
        QVERIFY(!read.text);
        QCOMPARE(read.failure, failure);
        // The oversized file is still a regular file, so only the read is checked for it.
        if (what == "huge")
            return;
        StderrCapture err;
        QVERIFY(!journal.append(JournalLine({QDate(2026, 12, 12), 7})));
        const QByteArray warned = err.text();
        // Depending on how the append fails, the warning carries either the journal's own "not a
        // regular file" or the system's "Is a directory" text.
        QVERIFY2(warned.contains("not a regular file") || warned.contains("Is a directory"),
                 warned.constData());
    }
};

// This gives a main function that runs every slot without a GUI application. The .moc include is
// needed because the Q_OBJECT class is declared in this .cpp file.
QTEST_GUILESS_MAIN(PastCardsTest)
#include "PastCardsTest.moc"
