// Reversed cards without any window: the draw, the stored pair "Card"/"CardReversed", the
// option, the journal's lines, the readings and every text that names a card.
#include "cli/PastCardsCommand.h"
#include "cli/TodayCard.h"
#include "core/cards/CardNotice.h"
#include "core/cards/CardOfTheDay.h"
#include "core/cards/PastCards.h"
#include "core/settings/DateText.h"
#include "platform/fake/FakeCardJournal.h"
#include "platform/fake/FakeDesktopNotifier.h"
#include "platform/linux/IniSettingsBackend.h"
#include "tests/CardRig.h"

#include <QFile>
#include <QSet>
#include <QtTest>

#include <sys/stat.h>

using namespace augurix;
using namespace augurix::test;

namespace {

// The card logic with a journal and a notifier, as the main window wires it.
struct JournalRig : Rig {
    FakeCardJournal journal;
    FakeDesktopNotifier notifier;
    CardNotice notice{store, &notifier};
    CardOfTheDay journaled{store, random, clock, view, &journal};
    DailySchedule daily{store, clock, journaled, view, &notice};

    void seedLaterStart(const QString &card, const QDate &due)
    {
        backend.entries.insert("Hour", "7");
        backend.entries.insert("Minute", "0");
        backend.entries.insert("Second", "0");
        backend.entries.insert("Card", card);
        backend.entries.insert("Date", DateToText(due));
    }
    // Plays the clock through the display second of `day`.
    void passDisplayTime(const QDate &day)
    {
        clock.set(at(6, 59, 59, 0, day));
        daily.Tick();
        clock.advanceMs(1000);
        daily.Tick();
    }
};

// How versions before reversed cards read a journal line: 13 bytes, the day, a blank and
// two digits of a card index.
bool OldVersionReads(const QByteArray &line)
{
    static const QRegularExpression form(QStringLiteral("^\\d{4}-\\d\\d-\\d\\d \\d\\d$"));
    return form.match(QString::fromLatin1(line)).hasMatch();
}

QString FirstSentence(const char *text)
{
    return CardNotice::FirstSentence(QString::fromUtf8(text));
}

} // namespace

class ReversedCardsTest : public QObject {
    Q_OBJECT

private slots:
    void orientationOfAValue_data()
    {
        QTest::addColumn<double>("r");
        QTest::addColumn<bool>("reversed");
        QTest::newRow("0") << 0.0 << true;
        QTest::newRow("0.49") << 0.49 << true;
        QTest::newRow("just below one half") << std::nextafter(0.5, 0.0) << true;
        QTest::newRow("0.5") << 0.5 << false;
        QTest::newRow("largest below one") << std::nextafter(1.0, 0.0) << false;
    }
    void orientationOfAValue()
    {
        QFETCH(double, r);
        QFETCH(bool, reversed);
        QCOMPARE(CardOfTheDay::DrawReversed(r), reversed);
    }

    // Every kind of draw, with the option off and on. Off, the generator is asked exactly
    // as often as without reversed cards; on, once more for each card actually drawn.
    void eachKindOfDraw_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("option"); // the stored "Reversed"; empty for none
        QTest::addColumn<double>("orientation");
        QTest::addColumn<int>("asked");
        QTest::addColumn<int>("card");
        QTest::addColumn<QString>("cardReversed");
        QTest::addColumn<QByteArray>("journal");

        const QList<QPair<QString, int>> kinds = {
            {"first start", 9}, {"display time", 9}, {"repair draw", 9}};
        for (const auto &[kind, card] : kinds) {
            const QByteArray upright = "2026-12-13 09\n";
            const QByteArray reversed = "2026-12-13 R09\n";
            QTest::addRow("%s, option missing", qPrintable(kind))
                << kind << "" << 0.49 << 1 << card << "False" << upright;
            QTest::addRow("%s, option off", qPrintable(kind))
                << kind << "False" << 0.49 << 1 << card << "False" << upright;
            QTest::addRow("%s, option unreadable", qPrintable(kind))
                << kind << "true" << 0.49 << 1 << card << "False" << upright;
            QTest::addRow("%s, on, 0.49", qPrintable(kind))
                << kind << "True" << 0.49 << 2 << card << "True" << reversed;
            QTest::addRow("%s, on, 0.5", qPrintable(kind))
                << kind << "True" << 0.5 << 2 << card << "False" << upright;
        }
        // A later start shows the stored card: the load's draw is thrown away, as always, and
        // nothing decides an orientation.
        QTest::newRow("later start, on") << "later start"
                                         << "True" << 0.49 << 1 << 30 << "True" << QByteArray();
        QTest::newRow("later start, off") << "later start"
                                          << "False" << 0.49 << 1 << 30 << "False" << QByteArray();
    }
    void eachKindOfDraw()
    {
        QFETCH(QString, kind);
        QFETCH(QString, option);
        QFETCH(double, orientation);
        QFETCH(int, asked);
        QFETCH(int, card);
        QFETCH(QString, cardReversed);
        QFETCH(QByteArray, journal);

        JournalRig rig;
        const QDate today(2026, 12, 13);
        if (!option.isEmpty())
            rig.backend.entries.insert("Reversed", option);
        rig.random.queueCard(card);
        rig.random.queued.append(orientation);
        if (kind == QLatin1String("first start")) {
            rig.clock.set(at(6, 0, 0, 0, today));
            rig.journaled.RunLoadCardStep();
        } else if (kind == QLatin1String("display time")) {
            rig.seedLaterStart("30", today);
            rig.backend.entries.insert("CardReversed", "True");
            rig.passDisplayTime(today);
        } else if (kind == QLatin1String("repair draw")) {
            rig.seedLaterStart("damaged", today.addDays(1));
            rig.clock.set(at(9, 0, 0, 0, today));
            rig.journaled.RunLoadCardStep();
        } else {
            rig.seedLaterStart("30", today.addDays(1));
            rig.backend.entries.insert("CardReversed", "True");
            rig.clock.set(at(9, 0, 0, 0, today));
            rig.journaled.RunLoadCardStep();
        }

        QCOMPARE(rig.draws(), asked);
        QCOMPARE(rig.entry("Card"), QString::number(card));
        QCOMPARE(rig.entry("CardReversed"), cardReversed);
        QCOMPARE(rig.view.shown.last(), card);
        QCOMPARE(rig.view.reversedShown.last(), cardReversed == QLatin1String("True"));
        QCOMPARE(rig.journal.text, journal);
        if (kind == QLatin1String("display time")) {
            QCOMPARE(rig.notifier.sent.size(), 1);
            QCOMPARE(rig.notifier.sent.first().summary,
                     CardTitle(card, cardReversed == QLatin1String("True")));
        }
    }

    // The option itself: stored at once as "True" or "False"; turned off, a reversed card of
    // the day turns upright at once; turned on, the card of the day stays as it was drawn.
    void turningTheOptionOnAndOff()
    {
        Rig rig;
        rig.backend.entries = {{"Hour", "7"}, {"Minute", "0"}, {"Second", "0"}, {"Card", "12"}};
        rig.cards.RunLoadCardStep();
        const int asked = rig.draws();

        rig.cards.SetReversedEnabled(true);
        QCOMPARE(rig.entry("Reversed"), QStringLiteral("True"));
        QVERIFY(CardOfTheDay::ReversedEnabled(rig.store));
        QCOMPARE(rig.view.shown, QList<int>{12}); // nothing redrawn, nothing turned
        QCOMPARE(rig.entry("CardReversed"), QStringLiteral("False"));

        // The next draw decides; this one lies reversed.
        rig.random.queueCard(5);
        rig.random.queued.append(0.25);
        rig.cards.LoadCards();
        QCOMPARE(rig.view.reversedShown.last(), true);
        QCOMPARE(rig.entry("CardReversed"), QStringLiteral("True"));

        rig.cards.SetReversedEnabled(false);
        QCOMPARE(rig.entry("Reversed"), QStringLiteral("False"));
        QCOMPARE(rig.view.shown.last(), 5);
        QCOMPARE(rig.view.reversedShown.last(), false);
        QCOMPARE(rig.entry("Card"), QStringLiteral("5"));
        QCOMPARE(rig.entry("CardReversed"), QStringLiteral("False"));
        QCOMPARE(rig.draws(), asked + 2); // turning the option took nothing from the generator
    }

    void storedOrientationAsShown_data()
    {
        QTest::addColumn<QString>("option");
        QTest::addColumn<QString>("cardReversed");
        QTest::addColumn<bool>("reversed");
        QTest::newRow("both True") << "True"
                                   << "True" << true;
        QTest::newRow("card upright") << "True"
                                      << "False" << false;
        QTest::newRow("option off") << "False"
                                    << "True" << false;
        QTest::newRow("option missing") << ""
                                        << "True" << false;
        QTest::newRow("option in other case") << "TRUE"
                                              << "True" << false;
        QTest::newRow("orientation missing, as older versions leave it") << "True"
                                                                         << "" << false;
        QTest::newRow("orientation damaged") << "True"
                                             << "1" << false;
    }
    void storedOrientationAsShown()
    {
        QFETCH(QString, option);
        QFETCH(QString, cardReversed);
        QFETCH(bool, reversed);
        QCOMPARE(CardOfTheDay::StoredReversed(option, cardReversed), reversed);

        // The window's later start shows it the same way, and --today prints it the same way.
        Rig rig;
        rig.backend.entries = {{"Hour", "7"}, {"Minute", "0"}, {"Second", "0"}, {"Card", "54"}};
        if (!option.isEmpty())
            rig.backend.entries.insert("Reversed", option);
        if (!cardReversed.isEmpty())
            rig.backend.entries.insert("CardReversed", cardReversed);
        const CommandOutput today = TodayCard(rig.backend, true);
        QCOMPARE(today.out, CardTitle(54, reversed) + '\n' + CardReading(54, reversed) + '\n');
        QCOMPARE(today.out.startsWith(QStringLiteral("Ten of Pentacles, reversed\n")), reversed);
        rig.cards.RunLoadCardStep();
        QCOMPARE(rig.view.reversedShown, QList<bool>{reversed});
    }

    // A kill can come between any two saves. After each one the pair "Card"/"CardReversed"
    // belongs to one and the same draw: the one on show before or the one after.
    void aKillBetweenAnyTwoWritesKeepsThePairTogether()
    {
        JournalRig rig;
        rig.backend.entries.insert("Reversed", "True");
        const QDate first(2026, 12, 13);
        rig.clock.set(at(6, 0, 0, 0, first));
        rig.random.queueCard(3);
        rig.random.queued.append(0.1); // reversed
        rig.journaled.RunLoadCardStep();
        const QList<QPair<int, double>> draws = {{40, 0.9}, {40, 0.2}, {7, 0.5}, {66, 0.0}};
        for (int day = 0; day < draws.size(); ++day) {
            rig.random.queueCard(draws[day].first);
            rig.random.queued.append(draws[day].second);
            rig.passDisplayTime(first.addDays(day));
        }
        rig.journaled.SetReversedEnabled(false);

        QSet<QPair<QString, QString>> shown;
        for (int i = 0; i < rig.view.shown.size(); ++i)
            shown.insert({QString::number(rig.view.shown[i]), TruthText(rig.view.reversedShown[i])});
        QCOMPARE(shown.size(), 6); // both orientations of 40 and the turn to upright of 66
        int savesWithCard = 0;
        for (const QMap<QString, QString> &saved : rig.backend.saves) {
            if (!saved.contains("Card"))
                continue;
            ++savesWithCard;
            const QPair<QString, QString> pair{saved.value("Card"), saved.value("CardReversed")};
            QVERIFY2(shown.contains(pair), qPrintable(pair.first + QLatin1Char('/') + pair.second));
        }
        QVERIFY(savesWithCard >= rig.view.shown.size());
    }

    // The settings file takes the pair in one save, a new file renamed over the old one.
    void theFileTakesThePairInOneSave()
    {
        const QString name = QStringLiteral("ReversedPair%1").arg(QCoreApplication::applicationPid());
        IniSettingsBackend backend(name);
        QVERIFY(backend.setValue("Hour", "7"));
        const auto inode = [&] {
            struct stat info {};
            return ::stat(QFile::encodeName(backend.location()).constData(), &info) == 0 ? info.st_ino : 0;
        };
        const auto before = inode();
        SettingsStore store(backend);
        QVERIFY(store.WriteSettings({{Entry::Card, "54"}, {Entry::CardReversed, "True"}}));
        QVERIFY(inode() != before);
        IniSettingsBackend reread(name);
        QCOMPARE(reread.value("Card").value_or(QString()), QStringLiteral("54"));
        QCOMPARE(reread.value("CardReversed").value_or(QString()), QStringLiteral("True"));
        // Written again as they are, the file is left alone.
        const auto written = inode();
        QVERIFY(store.WriteSettings({{Entry::Card, "54"}, {Entry::CardReversed, "True"}}));
        QCOMPARE(inode(), written);
        QVERIFY(store.WriteSettings({{Entry::Card, "54"}, {Entry::CardReversed, "False"}}));
        QCOMPARE(IniSettingsBackend(name).value("CardReversed").value_or(QString()), QStringLiteral("False"));
        QFile::remove(backend.location());
    }

    void journalLines_data()
    {
        QTest::addColumn<bool>("reversed");
        QTest::addColumn<QByteArray>("line");
        QTest::newRow("upright, as before") << false << QByteArray("2026-12-13 54\n");
        QTest::newRow("reversed") << true << QByteArray("2026-12-13 R54\n");
    }
    void journalLines()
    {
        QFETCH(bool, reversed);
        QFETCH(QByteArray, line);
        const PastCard card{QDate(2026, 12, 13), 54, reversed};
        QCOMPARE(JournalLine(card), line);
        const PastCards read = ReadPastCards(line);
        QCOMPARE(read.cards, QList<PastCard>{card});
        QCOMPARE(read.skippedLines, 0);
        // An older version reads the upright line and skips the reversed one.
        QCOMPARE(OldVersionReads(line.chopped(1)), !reversed);
    }

    // A kill can cut a line anywhere; the next line then starts on a line of its own. What is
    // left of the cut line is skipped: never another card, never the other orientation.
    void aLineCutAnywhereIsSkipped_data()
    {
        QTest::addColumn<QByteArray>("line");
        QTest::newRow("upright") << QByteArray("2026-12-13 45\n");
        QTest::newRow("reversed") << QByteArray("2026-12-13 R45\n");
        QTest::newRow("reversed single digit") << QByteArray("2026-12-13 R05\n");
    }
    void aLineCutAnywhereIsSkipped()
    {
        QFETCH(QByteArray, line);
        const QByteArray before = "2026-12-12 R07\n";
        const QByteArray after = "2026-12-14 09\n";
        const PastCards whole = ReadPastCards(before + line + after);
        QCOMPARE(whole.cards.size(), 3);
        for (qsizetype cut = 1; cut < line.size() - 1; ++cut) {
            const QByteArray journal = before + line.left(cut) + '\n' + after;
            const PastCards read = ReadPastCards(journal);
            QCOMPARE(read.cards, (QList<PastCard>{whole.cards[0], whole.cards[2]}));
            QCOMPARE(read.skippedLines, 1);
            // The same cut as the journal's last line, before anything followed it.
            QCOMPARE(ReadPastCards(before + line.left(cut)).cards, QList<PastCard>{whole.cards[2]});
        }
    }

    void historyListsTheOrientation()
    {
        FakeCardJournal journal;
        journal.text = "2026-12-12 54\n2026-12-13 R54\n";
        QCOMPARE(PastCardsCommand(journal, std::nullopt).out,
                 QStringLiteral("2026-12-13  Ten of Pentacles, reversed\n2026-12-12  Ten of Pentacles\n"));
    }

    void noticeOfAReversedCard()
    {
        const DesktopNotice upright = CardNotice::NoticeFor(8, false);
        const DesktopNotice reversed = CardNotice::NoticeFor(8, true);
        QCOMPARE(upright.summary, QStringLiteral("The Devil"));
        QCOMPARE(reversed.summary, QStringLiteral("The Devil, reversed"));
        QCOMPARE(reversed.body, FirstSentence(CardDescReversed[8]));
        QVERIFY(!upright.pictureTurned);
        QVERIFY(reversed.pictureTurned);
        QCOMPARE(reversed.picture, upright.picture);
    }

    // Each reversed reading is there, in the upright readings' form and length, and is a
    // reading of its own rather than the upright one reworded at its start.
    void reversedReadings_data()
    {
        QTest::addColumn<int>("index");
        for (int index = 0; index < kCardCount; ++index)
            QTest::addRow("%d %s", index, CardName[index]) << index;
    }
    void reversedReadings()
    {
        QFETCH(int, index);
        QVERIFY(CardDescReversed[index] != nullptr);
        const QString text = CardReading(index, true);
        const QString upright = CardReading(index, false);
        QCOMPARE(text, QString::fromUtf8(CardDescReversed[index]));
        QVERIFY2(text.size() >= 137 && text.size() <= 344, qPrintable(QString::number(text.size())));
        QVERIFY2(text.size() <= upright.size() + upright.size() / 20,
                 "longer than its upright reading allows");
        QVERIFY(!text.contains(QLatin1Char('\n')) && !text.contains(QLatin1Char('\r')));
        QVERIFY(text.endsWith(QLatin1Char('.')));
        QVERIFY(text != upright);
        QVERIFY(FirstSentence(CardDescReversed[index]) != FirstSentence(CardDesc[index]));
    }
    void reversedReadingsAreDistinct()
    {
        QSet<QString> seen;
        for (int index = 0; index < kCardCount; ++index) {
            seen.insert(QString::fromUtf8(CardDescReversed[index]));
            seen.insert(QString::fromUtf8(CardDesc[index]));
        }
        QCOMPARE(seen.size(), 2 * kCardCount);
    }
};

QTEST_GUILESS_MAIN(ReversedCardsTest)
#include "ReversedCardsTest.moc"
