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
#include <unistd.h>

using namespace augurix;

namespace {

struct NullView final : CardView {
    void putCard(CardIndex, bool) override {}
    void bringPanelToFront(Panel) override {}
    void showWindowNormal() override {}
};

// One program run around the card logic, with the journal and the notifier faked.
struct Rig {
    FakeSettingsBackend backend;
    SettingsStore store{backend};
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
        backend.entries = {{"Hour", "7"},
                           {"Minute", "0"},
                           {"Second", "0"},
                           {"Card", QString::number(card)},
                           {"Date", DateToText(due)}};
    }
    void tickSeconds(int seconds)
    {
        for (int i = 0; i < seconds; ++i) {
            clock.advanceMs(1000);
            schedule.Tick();
        }
    }
};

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
    StderrCapture() : m_saved(::dup(2))
    {
        m_file.open();
        ::dup2(m_file.handle(), 2);
    }
    ~StderrCapture() { restore(); }
    QByteArray text()
    {
        restore();
        QFile read(m_file.fileName());
        read.open(QIODevice::ReadOnly);
        return read.readAll();
    }

private:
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

class PastCardsTest : public QObject {
    Q_OBJECT

private slots:
    void journalLine()
    {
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
        QTest::newRow("a last line cut by a kill")
            << lines({"2026-12-12 07"}) + "2026-12-13 4" << QStringList{"2026-12-12 07"} << 1;
        QTest::newRow("a whole last line without its newline")
            << lines({"2026-12-12 07"}) + "2026-12-13 45" << QStringList{"2026-12-13 45", "2026-12-12 07"}
            << 0;
        QTest::newRow("a cut line followed by later ones")
            << lines({"2026-12-12 07", "2026-12-1", "2026-12-14 09"})
            << QStringList{"2026-12-14 09", "2026-12-12 07"} << 1;
        QTest::newRow("damaged and hand-edited lines")
            << lines({"2026-12-10 01", "2026-02-30 05", "2026-12-11 78", "2026-12-11 -1", "2026-12-11 5",
                      "2026-12-11  5", "13.12.2026 5", "2026-12-11 5 The Lovers", "garbage", "2026-12-11 x",
                      "2026-12-12 02"})
            << QStringList{"2026-12-12 02", "2026-12-10 01"} << 9;
        QTest::newRow("blank lines are nothing")
            << lines({"", "2026-12-12 02", ""}) << QStringList{"2026-12-12 02"} << 0;
        QTest::newRow("Windows line ends") << QByteArray("2026-12-12 02\r\n") << QStringList{} << 1;
        QTest::newRow("binary junk") << QByteArray("\0\xff\n2026-12-12 02\n", 17)
                                     << QStringList{"2026-12-12 02"} << 1;
    }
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

    void firstRunRecordsItsCard()
    {
        Rig rig;
        rig.random.queueCard(21);
        rig.cards.RunLoadCardStep();
        QCOMPARE(rig.journal.text, QByteArray("2026-12-13 21\n"));
        QVERIFY2(rig.notifier.sent.isEmpty(), "the first card is not drawn at a display moment");
    }

    void restartRecordsNothing()
    {
        Rig rig;
        rig.seedLaterStart(40, QDate(2026, 12, 14));
        rig.cards.RunLoadCardStep();
        QCOMPARE(rig.journal.appends, 0);
    }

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
        QCOMPARE(rig.journal.appends, 1);
        QCOMPARE(rig.notifier.sent.size(), 1);

        // The next day's draw is a line of its own, under that day.
        rig.random.queueCard(2);
        rig.clock.set(QDateTime(QDate(2026, 12, 14), QTime(6, 59, 58)));
        rig.tickSeconds(4);
        QCOMPARE(rig.journal.text, QByteArray("2026-12-13 17\n2026-12-14 02\n"));
        QCOMPARE(rig.notifier.sent.size(), 2);
    }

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

    void noticeContent()
    {
        for (int index = 0; index < kCardCount; ++index) {
            const DesktopNotice notice = CardNotice::NoticeFor(CardIndex(index));
            QCOMPARE(notice.summary, QString::fromUtf8(CardName[index]));
            const QString reading = QString::fromUtf8(CardDesc[index]);
            QVERIFY(reading.startsWith(notice.body));
            QVERIFY2(notice.body.size() < reading.size(), qPrintable(notice.body));
            QVERIFY(notice.body.endsWith(QLatin1Char('.')) || notice.body.endsWith(QLatin1Char('!')) ||
                    notice.body.endsWith(QLatin1Char('?')));
            QCOMPARE(notice.picturePath, QStringLiteral(":/cards/r%1@2x.jpg").arg(index));
        }
    }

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

    void historyCommand_data()
    {
        QTest::addColumn<QByteArray>("journal");
        QTest::addColumn<int>("count"); // -1: all
        QTest::addColumn<QString>("out");
        QTest::addColumn<QString>("errHas"); // empty: nothing on standard error
        const QByteArray three = lines({"2026-12-11 03", "2026-12-12 77", "2026-12-13 00"});
        const QString n0 = QString::fromUtf8(CardName[0]), n3 = QString::fromUtf8(CardName[3]),
                      n77 = QString::fromUtf8(CardName[77]);

        QTest::newRow("all") << three << -1
                             << "2026-12-13  " + n0 + "\n2026-12-12  " + n77 + "\n2026-12-11  " + n3 + "\n"
                             << QString();
        QTest::newRow("the last two") << three << 2 << "2026-12-13  " + n0 + "\n2026-12-12  " + n77 + "\n"
                                      << QString();
        QTest::newRow("more than there are")
            << three << 50 << "2026-12-13  " + n0 + "\n2026-12-12  " + n77 + "\n2026-12-11  " + n3 + "\n"
            << QString();
        QTest::newRow("empty journal") << QByteArray() << -1 << QString() << "No card has been recorded yet";
        QTest::newRow("only a cut line")
            << QByteArray("2026-12-1") << -1 << QString() << "No card has been recorded yet";
        QTest::newRow("damaged lines are counted")
            << lines({"2026-12-12 77", "oops", "2026-12-13 00"}) + "2026" << 1 << "2026-12-13  " + n0 + "\n"
            << "Note: 2 lines of /data/KVFreeAugurix/history.txt could not be read and were skipped.";
    }
    void historyCommand()
    {
        QFETCH(QByteArray, journal);
        QFETCH(int, count);
        QFETCH(QString, out);
        QFETCH(QString, errHas);
        FakeCardJournal fake;
        fake.text = journal;
        const CommandOutput output =
            PastCardsCommand(fake, count < 0 ? std::nullopt : std::optional<int>(count));
        QCOMPARE(output.exitStatus, 0);
        QCOMPARE(output.out, out);
        if (errHas.isEmpty())
            QCOMPARE(output.err, QString());
        else
            QVERIFY2(output.err.contains(errHas) && output.err.endsWith(QLatin1Char('\n')),
                     qPrintable(output.err));
        QCOMPARE(fake.appends, 0);
    }

    void historyCommandOnAnUnreadableJournal()
    {
        FakeCardJournal fake;
        fake.unreadable = true;
        const CommandOutput output = PastCardsCommand(fake, std::nullopt);
        QCOMPARE(output.exitStatus, 1);
        QVERIFY(output.out.isEmpty());
        QCOMPARE(output.err,
                 QString("The journal of past cards /data/KVFreeAugurix/history.txt could not be read.\n"));
    }

    // The real file: appended line by line, a cut line left by a kill, and a folder
    // that cannot be written.
    void fileJournal()
    {
        QTemporaryDir data;
        qputenv("XDG_DATA_HOME", data.path().toLocal8Bit());
        FileCardJournal journal(QStringLiteral("KVFreeAugurix"));
        QCOMPARE(journal.location(), data.path() + "/KVFreeAugurix/history.txt");
        QCOMPARE(journal.contents(), std::optional<QByteArray>(QByteArray()));

        QVERIFY(journal.append(JournalLine({QDate(2026, 12, 12), 7})));
        // A kill in the middle of the next write leaves this much of it.
        {
            QFile file(journal.location());
            QVERIFY(file.open(QIODevice::Append));
            file.write("2026-12-13 4");
        }
        QVERIFY(journal.append(JournalLine({QDate(2026, 12, 14), 9})));
        // The cut line stays on a line of its own, where reading skips it.
        QCOMPARE(*journal.contents(), QByteArray("2026-12-12 07\n2026-12-13 4\n2026-12-14 09\n"));
        const PastCards past = ReadPastCards(*journal.contents());
        QCOMPARE(past.cards, (QList<PastCard>{{QDate(2026, 12, 14), 9}, {QDate(2026, 12, 12), 7}}));
        QCOMPARE(past.skippedLines, 1);
    }

    void fileJournalThatCannotBeWritten_data()
    {
        QTest::addColumn<bool>("fileInTheWay");
        QTest::newRow("a folder without write permission") << false;
        QTest::newRow("a file where the folder should be") << true;
    }
    void fileJournalThatCannotBeWritten()
    {
        QFETCH(bool, fileInTheWay);
        if (!fileInTheWay && ::geteuid() == 0)
            QSKIP("root writes anywhere a mode forbids");
        QTemporaryDir data;
        if (fileInTheWay) {
            QFile inTheWay(data.path() + "/KVFreeAugurix");
            QVERIFY(inTheWay.open(QIODevice::WriteOnly));
        } else {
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
        if (!fileInTheWay)
            QCOMPARE(journal.contents(), std::optional<QByteArray>(QByteArray()));
        QFile::setPermissions(data.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }

    void fileJournalThatCannotBeRead()
    {
        QTemporaryDir data;
        qputenv("XDG_DATA_HOME", data.path().toLocal8Bit());
        QVERIFY(
            QDir().mkpath(data.path() + "/KVFreeAugurix/history.txt")); // a folder where the file should be
        FileCardJournal journal(QStringLiteral("KVFreeAugurix"));
        QVERIFY(!journal.contents());
    }
};

QTEST_GUILESS_MAIN(PastCardsTest)
#include "PastCardsTest.moc"
