// The History window's note, patterns, export and copy, and Copy Card on the main window,
// with every outside service faked.
#include "WindowRig.h"

#include "core/cards/CardIds.h"
#include "core/cards/DayNotes.h"
#include "widgets/window/CardCopy.h"
#include "widgets/window/HistoryWindow.h"
#include "widgets/window/ShareChart.h"

#include <QAction>
#include <QComboBox>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTimer>
#include <QtTest>

using namespace augurix;

namespace {

// The fixed day the fake clock is set to, so that journal lines, note keys and the newest list row
// can all be checked against known days counted back from it.
const QDate kToday(2026, 12, 13);

// Looks up a card's display name by index in the CardName table, decoded as UTF-8, so expected
// label, clipboard and count texts are built from the same strings the window shows.
QString name(int index)
{
    return QString::fromUtf8(CardName[index]);
}

} // namespace

// QtTest runs every private slot in turn; init and cleanup around each give it a fresh WindowRig,
// so fake notes, clipboard, files and dialogs never carry over from one test to the next.
class HistoryNotesTest : public QObject {
    Q_OBJECT

    std::unique_ptr<WindowRig> rig;

    HistoryWindow *openHistory() { return rig->openHistory(); }
    // Three days with cards; the newest is today.
    HistoryWindow *openThreeDays()
    {
        // Nine in the morning on the fixed day, so the journal's last line is today's card and the
        // History list opens on today.
        rig->clock.set(QDateTime(kToday, QTime(9, 0)));
        rig->seedLaterStart(5);
        // One journal line per day, oldest first, each a date and a two-digit card index; the list
        // shows them newest first, so row 0 is today (card 5), row 1 yesterday (card 0), row 2 two
        // days back (card 77).
        rig->journal.text = "2026-12-11 77\n2026-12-12 00\n2026-12-13 05\n";
        rig->load();
        rig->window->show();
        return openHistory();
    }
    // Reads the note back through NoteKeeper over the fake store, so it reports what was actually
    // written, not what the editor still holds.
    QString saved(QDate day) const { return NoteKeeper(&rig->notes).note(day); }

private slots:
    // Building the rig anew per test is what lets counters such as notes.appends start from zero
    // in every check.
    void init() { rig = std::make_unique<WindowRig>(); }
    void cleanup() { rig.reset(); }

    void typingIsSavedAtAPause()
    {
        HistoryWindow *history = openThreeDays();
        QVERIFY(history);
        auto *note = part<QPlainTextEdit>(history, "txtNote");
        QCOMPARE(part<QLabel>(history, "lblNote")->buddy(), note);
        QVERIFY(note->isEnabled());
        note->setFocus();
        QTest::keyClicks(note, "Calm day");
        // Nothing is written while keys arrive; the write waits for the note timer.
        QCOMPARE(rig->notes.appends, 0);
        auto *timer = part<QTimer>(history, "tmrNote");
        // The save is driven by a single-shot timer that is running once text has changed, and its
        // interval must not exceed the pause length.
        QVERIFY(timer->isActive() && timer->isSingleShot());
        QVERIFY(timer->interval() <= HistoryWindow::kPauseMs);
        // QTRY polls until the note appears or 3000 ms pass, which leaves room for the pause timer
        // to fire.
        QTRY_COMPARE_WITH_TIMEOUT(saved(kToday), QStringLiteral("Calm day"), 3000);
        // All eight keystrokes end up in exactly one append, not one per key.
        QCOMPARE(rig->notes.appends, 1);
    }

    void typingOnIsSavedEverySecond()
    {
        HistoryWindow *history = openThreeDays();
        QVERIFY(history);
        auto *note = part<QPlainTextEdit>(history, "txtNote");
        note->setFocus();
        // A key every 300 ms for two seconds: never a pause, yet saved on the way.
        QElapsedTimer typing;
        typing.start();
        // Roughly seven keys in two seconds, each gap shorter than the pause, so a pause-only save
        // would not have fired by the time the loop ends.
        while (typing.elapsed() < 2000) {
            QTest::keyClick(note, Qt::Key_A);
            QTest::qWait(300);
        }
        // The check runs straight after the last key, so any append here was made while typing was
        // still going on.
        QVERIFY2(rig->notes.appends >= 1, "a note typed on without a pause is saved all the same");
        // The write happened mid-typing with at least three keys in, and keeps the text typed up
        // to then.
        QVERIFY(saved(kToday).startsWith(QStringLiteral("aaa")));
    }

    void aNewDaySavesTheOldOne()
    {
        HistoryWindow *history = openThreeDays();
        QVERIFY(history);
        auto *note = part<QPlainTextEdit>(history, "txtNote");
        auto *list = part<QListWidget>(history, "lstHistory");
        note->setFocus();
        QTest::keyClicks(note, "today's");
        list->setFocus();
        // Moving from row 0 to row 1 changes the day; the note for the day being left is compared
        // without any wait, so it is written at once on the switch.
        QTest::keyClick(list, Qt::Key_Down);
        QCOMPARE(saved(kToday), QStringLiteral("today's"));
        QVERIFY2(note->toPlainText().isEmpty(), "yesterday has no note yet");
        // setPlainText changes the text without key events, and that is still treated as an edit
        // to be saved on the next switch.
        note->setPlainText(QStringLiteral("yesterday's"));
        QTest::keyClick(list, Qt::Key_Up);
        // Going back up writes yesterday's note and reloads today's into the editor.
        QCOMPARE(saved(kToday.addDays(-1)), QStringLiteral("yesterday's"));
        QCOMPARE(note->toPlainText(), QStringLiteral("today's"));
        // Nothing changed: nothing written.
        const int appends = rig->notes.appends;
        QTest::keyClick(list, Qt::Key_Down);
        QTest::keyClick(list, Qt::Key_Up);
        QCOMPARE(rig->notes.appends, appends);
    }

    // Each row names one way the History window can go away; every one must leave the typed note
    // stored.
    void closingSaves_data()
    {
        QTest::addColumn<QString>("how");
        QTest::newRow("Esc") << "escape";
        QTest::newRow("Close button") << "button";
        QTest::newRow("title bar") << "close";
        QTest::newRow("program exit") << "exit";
        QTest::newRow("session end") << "session";
    }
    void closingSaves()
    {
        QFETCH(QString, how);
        HistoryWindow *history = openThreeDays();
        QVERIFY(history);
        auto *note = part<QPlainTextEdit>(history, "txtNote");
        // Every kind of character, put in at once.
        const QString hard = QString::fromUtf8(
            "line one, \"quoted\"\nline two\ttab \\ back\r\n\xC3\xA9t\xC3\xA9 \xE2\x98\x85");
        note->setPlainText(hard);
        // The last two ways go through the main window's requestClose, so the History window's
        // save is reached from the main window shutting down rather than from its own close.
        if (how == "escape")
            QTest::keyClick(note, Qt::Key_Escape);
        else if (how == "button")
            QTest::mouseClick(part<QPushButton>(history, "cmdClose"), Qt::LeftButton);
        else if (how == "close")
            history->close();
        else if (how == "exit")
            rig->window->requestClose(MainWindow::CloseReason::Program);
        else
            rig->window->requestClose(MainWindow::CloseReason::SessionEnd);
        // QPlainTextEdit keeps a lone CR as a paragraph break; what it holds is what is kept.
        QCOMPARE(saved(kToday), note->toPlainText());
        // Quotes, newline, tab and backslash come back unchanged, so the store neither escapes
        // them away nor splits on them.
        QVERIFY(saved(kToday).contains(QStringLiteral("\"quoted\"\nline two\ttab \\ back")));
        // The non-ASCII tail survives the round trip byte for byte.
        QVERIFY(saved(kToday).endsWith(QString::fromUtf8("\xC3\xA9t\xC3\xA9 \xE2\x98\x85")));
    }

    void storedNotesShow()
    {
        // Two records for today: the later one is the one shown, so a later record for a day
        // overrides an earlier one.
        rig->notes.text = NoteRecord(kToday.addDays(-2), "old") + NoteRecord(kToday, "first") +
                          NoteRecord(kToday, "second");
        HistoryWindow *history = openThreeDays();
        QVERIFY(history);
        auto *note = part<QPlainTextEdit>(history, "txtNote");
        QCOMPARE(note->toPlainText(), QStringLiteral("second"));
        // Row 2 is two days back, whose note comes from the first record.
        part<QListWidget>(history, "lstHistory")->setCurrentRow(2);
        QCOMPARE(note->toPlainText(), QStringLiteral("old"));
    }

    void notesThatCannotBeKept()
    {
        // With the store unreadable the editor is disabled and the status label says so, and
        // nothing is appended to it.
        rig->notes.unreadable = true;
        HistoryWindow *history = openThreeDays();
        QVERIFY(history);
        QVERIFY(!part<QPlainTextEdit>(history, "txtNote")->isEnabled());
        QVERIFY(part<QLabel>(history, "lblNoteStatus")->text().contains("could not be read"));
        QCOMPARE(rig->notes.appends, 0);
    }

    void aFailedSaveIsSaidAndTriedAgain()
    {
        rig->notes.failWrites = true;
        HistoryWindow *history = openThreeDays();
        QVERIFY(history);
        auto *note = part<QPlainTextEdit>(history, "txtNote");
        note->setPlainText(QStringLiteral("keep me"));
        // saveNote is called directly so the failure is reported at once, without waiting on the
        // timer.
        history->saveNote();
        QVERIFY(part<QLabel>(history, "lblNoteStatus")->text().contains("could not be saved"));
        rig->notes.failWrites = false;
        // Once writes work again, closing the window stores the note, so a failed save is not
        // dropped.
        history->close();
        QCOMPARE(saved(kToday), QStringLiteral("keep me"));
    }

    void copyCardOffersTextHtmlAndPicture()
    {
        HistoryWindow *history = openThreeDays();
        QVERIFY(history);
        // Row 1 is yesterday, whose journal card is index 0; the copy must describe the selected
        // day, not today.
        part<QListWidget>(history, "lstHistory")->setCurrentRow(1);
        auto *copy = part<QAction>(history, "mnuHistoryCopy");
        QCOMPARE(copy->text(), QStringLiteral("&Copy Card"));
        QVERIFY(part<QLabel>(history, "picHistoryCard")->actions().contains(copy));
        // The same action is the picture's right-click menu, through ActionsContextMenu.
        QCOMPARE(part<QLabel>(history, "picHistoryCard")->contextMenuPolicy(), Qt::ActionsContextMenu);
        copy->trigger();
        // One clipboard put carries text, HTML and both image forms together.
        QCOMPARE(rig->clipboard.puts, 1);
        const QMimeData *data = rig->clipboard.held.get();
        QVERIFY(data->hasText() && data->hasHtml() && data->hasImage());
        QVERIFY(data->formats().contains("image/png"));
        // The plain text opens with the name and its upright state, then carries the day in the
        // locale's long format and the card's description.
        QVERIFY(data->text().startsWith(name(0) + " (upright), "));
        QVERIFY(data->text().contains(QLocale().toString(kToday.addDays(-1), QLocale::LongFormat)));
        QVERIFY(data->text().contains(QString::fromUtf8(CardDesc[0])));
        // The name is HTML-escaped inside bold tags, and the picture is embedded as a base64 PNG
        // data URI.
        QVERIFY(data->html().contains("<b>" + name(0).toHtmlEscaped() + "</b>"));
        QVERIFY(data->html().contains("data:image/png;base64,"));
        const QImage image = qvariant_cast<QImage>(data->imageData());
        QCOMPARE(image.size(), kCopiedPictureSize);
        QImage png;
        QVERIFY(png.loadFromData(data->data("image/png"), "PNG"));
        QCOMPARE(png.size(), kCopiedPictureSize);
        // The PNG bytes decode to the same pixels as the image entry; both are brought to RGB32
        // first so a difference in pixel format alone does not fail the compare.
        QCOMPARE(png.convertToFormat(QImage::Format_RGB32), image.convertToFormat(QImage::Format_RGB32));
    }

    void copyCardOnTheMainWindow()
    {
        rig->clock.set(QDateTime(kToday, QTime(9, 0)));
        rig->seedLaterStart(40);
        rig->load();
        rig->window->show();
        // Waiting for the window to become active lets the Ctrl+C key event reach its shortcut.
        QVERIFY(QTest::qWaitForWindowActive(rig->window.get()));
        auto *copy = rig->find<QAction>("mnuCopyCard");
        QCOMPARE(copy->text(), QStringLiteral("&Copy Card"));
        QCOMPARE(copy->shortcut(), QKeySequence(QKeySequence::Copy));
        QVERIFY(rig->find<QMenu>("mnuTools")->actions().contains(copy));
        // Both card pictures carry Copy Card as their right-click menu.
        for (const char *picture : {"picCard", "picCard2"}) {
            QVERIFY(rig->find<QLabel>(picture)->actions().contains(copy));
            QCOMPARE(rig->find<QLabel>(picture)->contextMenuPolicy(), Qt::ActionsContextMenu);
        }
        QTest::keyClick(rig->window.get(), Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(rig->clipboard.puts, 1);
        // The main window copies the card it shows, the one seeded for today.
        QVERIFY(rig->clipboard.held->text().startsWith(name(40) + " (upright), "));
        QCOMPARE(qvariant_cast<QImage>(rig->clipboard.held->imageData()).size(), kCopiedPictureSize);
    }

    void exportFromTheWindow_data()
    {
        // answer is the path returned by the save dialog, filter the index of the chosen filter in
        // the list below, file the path expected to be written, format how its bytes are checked.
        QTest::addColumn<QString>("answer");
        QTest::addColumn<int>("filter");
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("format");
        // A bare name takes the ending of the chosen filter; a known ending such as .md overrides
        // a CSV filter; an unknown ending such as .txt is kept as typed and the filter decides the
        // format.
        QTest::newRow("json by its type") << "/home/u/journal" << 1 << "/home/u/journal.json"
                                          << "json";
        QTest::newRow("csv by its type") << "/home/u/journal" << 0 << "/home/u/journal.csv"
                                         << "csv";
        QTest::newRow("markdown by its ending") << "/home/u/j.md" << 0 << "/home/u/j.md"
                                                << "markdown";
        QTest::newRow("unknown ending") << "/home/u/j.txt" << 1 << "/home/u/j.txt"
                                        << "json";
    }
    void exportFromTheWindow()
    {
        QFETCH(QString, answer);
        QFETCH(int, filter);
        QFETCH(QString, file);
        QFETCH(QString, format);
        HistoryWindow *history = openThreeDays();
        QVERIFY(history);
        // Text typed but not yet saved must reach the export, so the export reads the note being
        // edited.
        part<QPlainTextEdit>(history, "txtNote")->setPlainText(QStringLiteral("typed, not yet saved"));
        rig->dialogs.savePath = answer;
        rig->dialogs.savePathFilter =
            QStringList{"CSV, for spreadsheets (*.csv)", "JSON (*.json)", "Markdown (*.md)"}.at(filter);
        auto *button = part<QPushButton>(history, "cmdExport");
        QCOMPARE(button->text(), QStringLiteral("&Export Journal..."));
        QTest::mouseClick(button, Qt::LeftButton);
        QVERIFY(rig->userFiles.files.contains(file));
        const QByteArray bytes = rig->userFiles.files.value(file);
        if (format == "json") {
            const QJsonArray days = QJsonDocument::fromJson(bytes).array();
            // Three days, newest first, so element 0 is today with card 5 and the pending note.
            QCOMPARE(days.size(), 3);
            QCOMPARE(days.at(0)["date"].toString(), QStringLiteral("2026-12-13"));
            QCOMPARE(days.at(0)["card_id"].toString(), CanonicalCardId(5));
            QCOMPARE(days.at(0)["note"].toString(), QStringLiteral("typed, not yet saved"));
        } else if (format == "csv") {
            // A header row, CRLF line ends, then today's row first.
            QVERIFY(bytes.startsWith("date,card_id,name,reversed,note\r\n2026-12-13,"));
            // A note containing a comma is written quoted.
            QVERIFY(bytes.contains(",\"typed, not yet saved\"\r\n"));
        } else {
            // Each day becomes a level-two heading with its date and card name.
            QVERIFY(bytes.contains("\n## 2026-12-13: " + name(5).toUtf8() + "\n"));
        }
        QVERIFY(part<QLabel>(history, "lblExportStatus")->text().contains(QFileInfo(file).fileName()));
    }

    void exportFailuresAreSaid()
    {
        HistoryWindow *history = openThreeDays();
        QVERIFY(history);
        rig->dialogs.savePath = "/nowhere/j.csv";
        // The fake file writer fails with this reason, which must appear after the path in the
        // error dialog.
        rig->userFiles.failure = "No such file or directory";
        QTest::mouseClick(part<QPushButton>(history, "cmdExport"), Qt::LeftButton);
        QCOMPARE(
            rig->dialogs.shown.last().text,
            QStringLiteral("The journal could not be exported to /nowhere/j.csv: No such file or directory"));
        // Cancelled: nothing written, nothing said.
        rig->userFiles.failure.clear();
        // An empty save path stands for a cancelled dialog: nothing is written, and the only
        // dialog recorded is the file dialog itself.
        rig->dialogs.savePath.clear();
        const auto said = rig->dialogs.shown.size();
        QTest::mouseClick(part<QPushButton>(history, "cmdExport"), Qt::LeftButton);
        QVERIFY(rig->userFiles.files.isEmpty());
        QCOMPARE(rig->dialogs.shown.size(), said + 1); // the file dialog only
    }

    void patternsPage()
    {
        rig->clock.set(QDateTime(kToday, QTime(9, 0)));
        rig->seedLaterStart(5);
        // 40 days: The Fool (6) on every day divisible by 4, else Ace of Cups... by index.
        QByteArray journal;
        // Forty days counting back to today, oldest first: card 6 when the distance back is a
        // multiple of 4, card 30 otherwise.
        for (int back = 39; back >= 0; --back)
            journal +=
                kToday.addDays(-back).toString(Qt::ISODate).toLatin1() + (back % 4 == 0 ? " 06\n" : " 30\n");
        rig->journal.text = journal;
        rig->load();
        HistoryWindow *history = openHistory();
        QVERIFY(history);
        auto *tabs = part<QTabWidget>(history, "tabHistory");
        QCOMPARE(tabs->tabText(1), QStringLiteral("&Patterns"));
        // Alt+P reaches the page through the mnemonic in the tab text "&Patterns".
        QTest::keyClick(history, Qt::Key_P, Qt::AltModifier);
        QCOMPARE(tabs->currentWidget()->objectName(), QStringLiteral("pgPatterns"));

        auto *span = part<QComboBox>(history, "cboSpan");
        auto *counts = part<QListWidget>(history, "lstCounts");
        auto *chart = part<ShareChart>(history, "chrShares");
        // Index 0 is the thirty-day span the counts below are worked out for.
        QCOMPARE(span->currentIndex(), 0);
        // The last 30 days: 8 days divisible by 4 (0, 4, .., 28), 22 others.
        QCOMPARE(counts->count(), 2);
        // Most frequent first, so the 22 days of card 30 come before the 8 of card 6.
        QCOMPARE(counts->item(0)->text(), name(30) + ": 22 times");
        QCOMPARE(counts->item(1)->text(), name(6) + ": 8 times");
        QVERIFY(!counts->item(0)->icon().isNull());
        // Five bars, the first counting major arcana; 8 of the 30 days have card 6.
        QCOMPARE(chart->bars().size(), 5); // no reversed cards: no reversed bar
        QCOMPARE(chart->bars().at(0).count, 8);
        // 8 of 30 is 26.7 %, shown rounded as 27 %.
        QVERIFY(chart->accessibleDescription().contains("Major arcana: 8 of 30, 27 %"));
        // Index 2 takes in all 40 journal days: distances 0, 4, ..., 36 give 10 days of card 6 and
        // 30 of card 30, so 10 of 40 is 25 %.
        span->setCurrentIndex(2);
        QCOMPARE(counts->item(0)->text(), name(30) + ": 30 times");
        QVERIFY(chart->accessibleDescription().contains("Major arcana: 10 of 40, 25 %"));
    }
};

// QTEST_MAIN supplies main and the application object; the .moc include is needed because the
// Q_OBJECT class lives in this .cpp file.
QTEST_MAIN(HistoryNotesTest)
#include "HistoryNotesTest.moc"
