// Tools -> History, Tools -> Notify at Display Time and the notification's default
// action, on the main window with every outside service faked.
#include "CopyText.h"
#include "WindowRig.h"

#include "core/cards/Catalogue.h"
#include "widgets/controls/CardPictures.h"
#include "widgets/controls/Twips.h"
#include "widgets/window/HistoryWindow.h"

#include <QAccessible>
#include <QAction>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QTimer>
#include <QtTest>

#include <cmath>

using namespace augurix;

namespace {

// Card display name by index from CardName, decoded as UTF-8, used to build the row, label and
// notice texts expected below.
QString name(int index)
{
    return QString::fromUtf8(CardName[index]);
}

} // namespace

// Each slot starts from a new WindowRig made in init and dropped in cleanup, so settings writes,
// journal text and sent notices are seen per test.
class HistoryWindowTest : public QObject {
    Q_OBJECT

    std::unique_ptr<WindowRig> rig;

    HistoryWindow *openHistory() { return rig->openHistory(); }
    // Collects the list rows' texts top to bottom, in the form "date, two spaces, card name".
    QStringList rows(HistoryWindow *history) const
    {
        QStringList out;
        auto *list = part<QListWidget>(history, "lstHistory");
        for (int i = 0; i < list->count(); ++i)
            out << list->item(i)->text();
        return out;
    }
    // The display moment of 07:00:00 with today's card not drawn yet.
    void reachTheDisplayTime(int card)
    {
        // One second before seven keeps the load from reaching the display moment itself.
        rig->clock.set(QDateTime(rig->clock.now().date(), QTime(6, 59, 59)));
        rig->seedLaterStart(5);
        // A card is queued both before and after the load, so the draw at the display moment finds
        // `card` waiting even if the load used one.
        rig->random.queueCard(card);
        rig->load();
        rig->random.queueCard(card);
        rig->clock.set(QDateTime(rig->clock.now().date(), QTime(7, 0, 0)));
        // The timeout signal is invoked through the meta-object rather than waited for, with the
        // clock already moved on to seven.
        QVERIFY(QMetaObject::invokeMethod(rig->find<QTimer>("Timer1"), "timeout"));
    }

private slots:
    void init() { rig = std::make_unique<WindowRig>(); }
    void cleanup() { rig.reset(); }

    void firstStartIsRecordedThroughTheWindow()
    {
        // Nothing is seeded, so the load is a first start: it draws the queued card 12 and appends
        // exactly one journal line for today, and it sends no notice.
        rig->random.queueCard(12);
        rig->load();
        QCOMPARE(rig->journal.text, DateToText(rig->clock.now().date()).toLatin1() + " 12\n");
        QVERIFY(rig->notifier.sent.isEmpty());
    }

    void listAndSelection()
    {
        rig->seedLaterStart(5);
        // Of these lines only the three well-formed ones are listed; the damaged line and the last
        // line, whose card has a single digit and no line end, are left out.
        rig->journal.text = "2026-12-10 03\n2026-12-11 77\ndamaged\n2026-12-12 00\n2026-12-13 4";
        rig->load();
        rig->window->show();
        HistoryWindow *history = openHistory();
        QVERIFY(history);
        QCOMPARE(history->windowTitle(), QStringLiteral("KV Free Augurix - History"));
        // Newest first, date and name separated by two spaces.
        QCOMPARE(rows(history), (QStringList{"2026-12-12  " + name(0), "2026-12-11  " + name(77),
                                             "2026-12-10  " + name(3)}));

        // The newest is on show, and the list has the keyboard.
        auto *list = part<QListWidget>(history, "lstHistory");
        // The list takes the keyboard as the window opens and is its label's buddy, with the
        // newest row current and its card shown.
        QCOMPARE(history->focusWidget(), list);
        QCOMPARE(part<QLabel>(history, "lblHistory")->buddy(), list);
        QCOMPARE(list->currentRow(), 0);
        QCOMPARE(history->shownCard(), std::optional<CardIndex>(0));
        QCOMPARE(part<QLabel>(history, "lblHistoryName")->text(), name(0));
        QCOMPARE(part<QLabel>(history, "lblHistoryDesc")->text(), QString::fromUtf8(CardDesc[0]));
        QVERIFY(!part<QLabel>(history, "picHistoryCard")->pixmap().isNull());

        // Arrows walk the list; each card shows as it is reached.
        QTest::keyClick(list, Qt::Key_Down);
        QCOMPARE(history->shownCard(), std::optional<CardIndex>(77));
        QCOMPARE(part<QLabel>(history, "lblHistoryName")->text(), name(77));
        // End jumps to the last row, the oldest day, whose card is 3.
        QTest::keyClick(list, Qt::Key_End);
        QCOMPARE(part<QLabel>(history, "lblHistoryDesc")->text(), QString::fromUtf8(CardDesc[3]));
        const QImage shown = part<QLabel>(history, "picHistoryCard")->pixmap().toImage();
        // The built-in deck's picture, from the one source of pictures.
        QCOMPARE(shown,
                 CardPictures().picture(3, CardPictures::kCardSlot, history->devicePixelRatioF()).toImage());

        // Esc puts it away, and the main window is left as it was.
        QPointer<HistoryWindow> gone(history);
        QTest::keyClick(list, Qt::Key_Escape);
        QVERIFY(!history->isVisible());
        // The window hides at once and is deleted later, so QTRY waits for the guarded pointer to
        // clear.
        QTRY_VERIFY(gone.isNull());
        QVERIFY(rig->window->isVisible());
        // Opening and closing History adds no settings entry of its own; the Notify entry in
        // particular is never written.
        QVERIFY(rig->settings.writes.size() > 0); // the load's own writes only
        QVERIFY(!rig->has("Notify"));
    }

    void pastCardTextCanBeCopied()
    {
        rig->seedLaterStart(5);
        rig->journal.text = "2026-12-12 61\n";
        rig->load();
        rig->window->show();
        HistoryWindow *history = openHistory();
        QVERIFY(history);
        const QList<std::pair<const char *, QString>> labels{
            {"lblHistoryName", name(61)}, {"lblHistoryDesc", QString::fromUtf8(CardDesc[61])}};
        for (const auto &[label, text] : labels) {
            auto *shown = part<QLabel>(history, label);
            // Both labels are selectable by mouse and keyboard, and either way of copying yields
            // the whole text.
            QCOMPARE(shown->textInteractionFlags(), Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
            QCOMPARE(test::CopiedByTripleClick(shown), text);
            QCOMPARE(test::CopiedByKeyboard(shown), text);
        }
        // Clicking the texts leaves the list where it was.
        QCOMPARE(part<QListWidget>(history, "lstHistory")->currentRow(), 0);
    }

    void closeButtonAndReopening()
    {
        rig->seedLaterStart(5);
        rig->journal.text = "2026-12-12 00\n";
        rig->load();
        HistoryWindow *history = openHistory();
        QVERIFY(history);
        auto *close = part<QPushButton>(history, "cmdClose");
        QCOMPARE(close->text(), QStringLiteral("&Close"));
        // A card recorded meanwhile is there when it opens again.
        rig->journal.text += "2026-12-13 09\n";
        QPointer<HistoryWindow> first(history);
        HistoryWindow *again = openHistory();
        QVERIFY(again);
        // The first window is deleted, and only one HistoryWindow child remains.
        QTRY_VERIFY(first.isNull());
        QCOMPARE(rows(again).first(), "2026-12-13  " + name(9));
        // Never two of them.
        QTRY_COMPARE(rig->window->findChildren<HistoryWindow *>().size(), 1);
        QTest::mouseClick(part<QPushButton>(again, "cmdClose"), Qt::LeftButton);
        QVERIFY(!again->isVisible());
    }

    // Three ways for the list to be empty; the name label takes the message and the description
    // label the reason, empty when nothing was ever recorded.
    void nothingToList_data()
    {
        QTest::addColumn<QByteArray>("journal");
        QTest::addColumn<bool>("unreadable");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("why");
        QTest::newRow("empty") << QByteArray() << false << "No card has been recorded yet." << QString();
        // Month 13 is no real date, so neither line reads as a day, and the journal is reported as
        // unreadable rather than empty.
        QTest::newRow("only damaged lines")
            << QByteArray("x\n2026-13-01 01\n") << false << "The journal of past cards could not be read."
            << "None of its lines reads as a day and a card.";
        QTest::newRow("unreadable") << QByteArray() << true << "The journal of past cards could not be read."
                                    << "It is not a regular file.";
    }
    void nothingToList()
    {
        QFETCH(QByteArray, journal);
        QFETCH(bool, unreadable);
        QFETCH(QString, message);
        rig->seedLaterStart(5);
        rig->journal.text = journal;
        rig->journal.unreadable = unreadable;
        rig->load();
        HistoryWindow *history = openHistory();
        QVERIFY(history);
        QCOMPARE(part<QListWidget>(history, "lstHistory")->count(), 0);
        QFETCH(QString, why);
        QCOMPARE(part<QLabel>(history, "lblHistoryName")->text(), message);
        QCOMPARE(part<QLabel>(history, "lblHistoryDesc")->text(), why);
        // With no rows there is no shown card and the picture stays empty.
        QVERIFY(!history->shownCard());
        QVERIFY(part<QLabel>(history, "picHistoryCard")->pixmap().isNull());
    }

    // What a screen reader announces: the list by its caption (an item view takes no name
    // from its label's buddy), the picture by the card it shows.
    void namesForScreenReaders_data()
    {
        // row is the list row made current, card the index expected to name the picture; row 2 is
        // the oldest day, card 3.
        QTest::addColumn<int>("row");
        QTest::addColumn<int>("card");
        QTest::newRow("the newest, on show as it opens") << 0 << 0;
        QTest::newRow("an older one, chosen") << 2 << 3;
    }
    void namesForScreenReaders()
    {
        QFETCH(int, row);
        QFETCH(int, card);
        rig->seedLaterStart(5);
        rig->journal.text = "2026-12-10 03\n2026-12-11 77\n2026-12-12 00\n";
        rig->load();
        HistoryWindow *history = openHistory();
        QVERIFY(history);
        auto *list = part<QListWidget>(history, "lstHistory");
        list->setCurrentRow(row);
        const auto nameOf = [](QWidget *widget) {
            return QAccessible::queryAccessibleInterface(widget)->text(QAccessible::Name);
        };
        QCOMPARE(nameOf(list), QStringLiteral("Past cards"));
        QCOMPARE(nameOf(part<QLabel>(history, "picHistoryCard")), name(card));
        // The frame around the picture is named by its own caption, not by the card.
        QCOMPARE(nameOf(part<QWidget>(history, "fraHistoryCard")), QStringLiteral("Augurix of the Day"));
    }

    void notifyItem_data()
    {
        // An empty string means no Notify entry is seeded at all; an entry that reads neither True
        // nor False leaves the item ticked, as no entry does.
        QTest::addColumn<QString>("stored"); // empty: no entry
        QTest::addColumn<bool>("ticked");
        QTest::newRow("no entry") << QString() << true;
        QTest::newRow("True") << "True" << true;
        QTest::newRow("False") << "False" << false;
        QTest::newRow("unreadable") << "maybe" << true;
    }
    void notifyItem()
    {
        QFETCH(QString, stored);
        QFETCH(bool, ticked);
        rig->seedLaterStart(5);
        if (!stored.isEmpty())
            rig->seed("Notify", stored);
        rig->load();
        auto *item = rig->find<QAction>("mnuNotify");
        QVERIFY(item->isCheckable());
        QCOMPARE(item->isChecked(), ticked);
        // Loading only reads Notify; a missing or unreadable entry is not written back.
        QVERIFY2(!rig->writes().join(',').contains("Notify"), "the load writes no Notify entry");

        // Stored at once, as the user changes it.
        rig->settings.writes.clear();
        item->trigger();
        QCOMPARE(rig->writes(), QStringList{QStringLiteral("Notify=") + (ticked ? "False" : "True")});
        item->trigger();
        // A second click brings the stored value back to where it started.
        QCOMPARE(rig->entry("Notify"), QString(ticked ? "True" : "False"));
    }

    void displayTimeNotifies_data()
    {
        QTest::addColumn<QString>("notify");
        QTest::addColumn<int>("notices");
        QTest::newRow("on") << "True" << 1;
        QTest::newRow("off") << "False" << 0;
    }
    void displayTimeNotifies()
    {
        QFETCH(QString, notify);
        QFETCH(int, notices);
        // Notify is seeded before reachTheDisplayTime, whose load then reads it.
        rig->seed("Notify", notify);
        reachTheDisplayTime(40);
        QCOMPARE(rig->find<QLabel>("lblCardName")->text(), name(40));
        QCOMPARE(rig->notifier.sent.size(), notices);
        if (notices) {
            const DesktopNotice &notice = rig->notifier.sent.first();
            QCOMPARE(notice.summary, name(40));
            // The notice body may be shortened, but it is always the start of the card's
            // description.
            QVERIFY(QString::fromUtf8(CardDesc[40]).startsWith(notice.body));
            QCOMPARE(QImage::fromData(notice.picture).size(), QSize(284, 500));
        }
        // Recorded either way.
        QVERIFY(rig->journal.text.endsWith(DateToText(rig->clock.now().date()).toLatin1() + " 40\n"));
    }

    void aDisplayMomentWithoutADrawSendsNothing()
    {
        rig->clock.set(QDateTime(rig->clock.now().date(), QTime(6, 59, 59)));
        rig->seedLaterStart(5);
        // The stored Date is set to the day after the clock's, and with that the seven o'clock
        // tick draws nothing: no notice, no journal append, and the window stays as it was.
        rig->seed("Date", DateToText(rig->clock.now().date().addDays(1)));
        rig->load();
        rig->clock.set(QDateTime(rig->clock.now().date(), QTime(7, 0, 0)));
        QVERIFY(QMetaObject::invokeMethod(rig->find<QTimer>("Timer1"), "timeout"));
        QVERIFY(rig->window->isVisible());
        QVERIFY(rig->notifier.sent.isEmpty());
        QCOMPARE(rig->journal.appends, 0);
    }

    void defaultActionBringsTheWindowUp()
    {
        reachTheDisplayTime(40);
        // userClose returns false here: the window hides into the tray instead of quitting, and
        // the tray icon appears.
        QVERIFY(!rig->userClose()); // back into the tray
        QVERIFY(!rig->window->isVisible());
        QVERIFY(rig->tray.isPresent());

        // The fake notifier fires the notice's default action, which shows the window unminimized
        // and removes the tray icon.
        rig->notifier.click();
        QVERIFY(rig->window->isVisible());
        QVERIFY(!rig->window->isMinimized());
        QVERIFY2(!rig->tray.isPresent(), "as Show does, the icon goes");
    }
    // Both windows tell the window manager, before they are first mapped, that they have a
    // close button and nothing else.
    void windowsOfferCloseOnly()
    {
        rig->load();
        rig->window->show();
        QVERIFY(QTest::qWaitForWindowExposed(rig->window.get()));
        HistoryWindow *history = openHistory();
        QVERIFY(history);
        // The window system fake records each window told it has a close button only, main window
        // first, then History.
        QCOMPARE(rig->windowSystem.closeOnly,
                 (QList<QWindow *>{rig->window->windowHandle(), history->windowHandle()}));
        for (QWidget *window : {static_cast<QWidget *>(rig->window.get()), static_cast<QWidget *>(history)}) {
            QVERIFY(!(window->windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint)));
            // Minimum size equal to maximum size keeps each window fixed in size.
            QCOMPARE(window->minimumSize(), window->maximumSize());
        }
    }

    // The list keeps its border on all four sides at every scale a desktop offers; at 1.5
    // the style's own frame lost its right edge under the list's contents.
    void listBorderAtEveryScale_data()
    {
        QTest::addColumn<qreal>("scale");
        // addRow formats each row's name from the scale with %g.
        for (const qreal scale : {1.0, 1.25, 1.5, 1.75, 2.0})
            QTest::addRow("%g", scale) << scale;
    }
    void listBorderAtEveryScale()
    {
        QFETCH(qreal, scale);
        rig->random.queueCard(12);
        rig->load();
        HistoryWindow *history = openHistory();
        QVERIFY(history);
        // The image is sized in device pixels and given the scale as its pixel ratio, so render
        // paints the window as that desktop scale would.
        QImage image(history->size() * scale, QImage::Format_RGB32);
        image.setDevicePixelRatio(scale);
        image.fill(Qt::white);
        history->render(&image);
        // The list with its border, wherever its page places it in the window.
        const auto *outline = history->findChild<QWidget *>(QStringLiteral("ShapeHistoryList"));
        QVERIFY(outline);
        // The outline's box in the History window's logical coordinates; the lambdas below turn
        // its edges into device pixels.
        const QRect box(outline->mapTo(history, QPoint(0, 0)), outline->size());
        const QRect device(QPoint(0, 0), image.size());
        // Whether the logical pixel column `x` (or row `y`) holds a line at device row y (column x).
        const auto dark = [&](int x, int y) {
            // A pixel counts as line when it lies inside the image and its gray level is below 200
            // on the white fill.
            return device.contains(x, y) && qGray(image.pixel(x, y)) < 200;
        };
        // At scale 1.5, logical pixel 3 covers device pixels floor(4.5) = 4 to ceil(6) - 1 = 5, so
        // a one-pixel line may land on either of the two.
        const auto first = [&](int logical) { return int(std::floor(logical * scale)); };
        const auto last = [&](int logical) { return int(std::ceil((logical + 1) * scale)) - 1; };
        const auto columnHasLine = [&](int logicalX, int y) {
            for (int x = first(logicalX); x <= last(logicalX); ++x)
                if (dark(x, y))
                    return true;
            return false;
        };
        const auto rowHasLine = [&](int logicalY, int x) {
            for (int y = first(logicalY); y <= last(logicalY); ++y)
                if (dark(x, y))
                    return true;
            return false;
        };
        // Along the lower half of each upright side and the right half of each level one,
        // away from the rows the list fills.
        for (int y = first(box.center().y()); y < first(box.bottom() - 2); y += 7) {
            QVERIFY2(columnHasLine(box.left(), y), qPrintable(QStringLiteral("left edge, row %1").arg(y)));
            QVERIFY2(columnHasLine(box.right(), y), qPrintable(QStringLiteral("right edge, row %1").arg(y)));
        }
        for (int x = first(box.center().x()); x < first(box.right() - 2); x += 7) {
            QVERIFY2(rowHasLine(box.top(), x), qPrintable(QStringLiteral("top edge, column %1").arg(x)));
            QVERIFY2(rowHasLine(box.bottom(), x),
                     qPrintable(QStringLiteral("bottom edge, column %1").arg(x)));
        }
    }
};

// QTEST_MAIN supplies main; the .moc include builds the meta-object for the Q_OBJECT class defined
// in this file.
QTEST_MAIN(HistoryWindowTest)
#include "HistoryWindowTest.moc"
