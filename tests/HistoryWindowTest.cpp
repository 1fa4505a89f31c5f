// Tools -> History, Tools -> Notify at Display Time and the notification's default
// action, on the main window with every outside service faked.
#include "WindowRig.h"

#include "core/cards/Catalogue.h"
#include "widgets/controls/CardPictures.h"
#include "widgets/window/HistoryWindow.h"

#include <QAction>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QTimer>
#include <QtTest>

using namespace augurix;

namespace {

QString name(int index)
{
    return QString::fromUtf8(CardName[index]);
}

} // namespace

class HistoryWindowTest : public QObject {
    Q_OBJECT

    std::unique_ptr<WindowRig> rig;

    HistoryWindow *openHistory()
    {
        rig->find<QAction>("mnuHistory")->trigger();
        // The one on show: one closed before may wait for its deletion.
        QPointer<HistoryWindow> history;
        for (HistoryWindow *candidate :
             rig->window->findChildren<HistoryWindow *>(QStringLiteral("frmHistory")))
            if (candidate->isVisible())
                history = candidate;
        if (!history || !QTest::qWaitForWindowExposed(history))
            return nullptr;
        return history;
    }
    template <typename T> static T *part(HistoryWindow *history, const char *name)
    {
        return history->findChild<T *>(QLatin1String(name));
    }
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
        rig->clock.set(QDateTime(rig->clock.now().date(), QTime(6, 59, 59)));
        rig->seedLaterStart(5);
        rig->random.queueCard(card);
        rig->load();
        rig->random.queueCard(card);
        rig->clock.set(QDateTime(rig->clock.now().date(), QTime(7, 0, 0)));
        QVERIFY(QMetaObject::invokeMethod(rig->find<QTimer>("Timer1"), "timeout"));
    }

private slots:
    void init() { rig = std::make_unique<WindowRig>(); }
    void cleanup() { rig.reset(); }

    void firstStartIsRecordedThroughTheWindow()
    {
        rig->random.queueCard(12);
        rig->load();
        QCOMPARE(rig->journal.text, DateToText(rig->clock.now().date()).toLatin1() + " 12\n");
        QVERIFY(rig->notifier.sent.isEmpty());
    }

    void listAndSelection()
    {
        rig->seedLaterStart(5);
        rig->journal.text = "2026-12-10 03\n2026-12-11 77\ndamaged\n2026-12-12 00\n2026-12-13 4";
        rig->load();
        rig->window->show();
        HistoryWindow *history = openHistory();
        QVERIFY(history);
        QCOMPARE(history->windowTitle(), QStringLiteral("KV Free Augurix - History"));
        QCOMPARE(rows(history), (QStringList{"2026-12-12  " + name(0), "2026-12-11  " + name(77),
                                             "2026-12-10  " + name(3)}));

        // The newest is on show, and the list has the keyboard.
        auto *list = part<QListWidget>(history, "lstHistory");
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
        QTRY_VERIFY(gone.isNull());
        QVERIFY(rig->window->isVisible());
        QVERIFY(rig->settings.writes.size() > 0); // the load's own writes only
        QVERIFY(!rig->has("Notify"));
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
        QTRY_VERIFY(first.isNull());
        QCOMPARE(rows(again).first(), "2026-12-13  " + name(9));
        // Never two of them.
        QTRY_COMPARE(rig->window->findChildren<HistoryWindow *>().size(), 1);
        QTest::mouseClick(part<QPushButton>(again, "cmdClose"), Qt::LeftButton);
        QVERIFY(!again->isVisible());
    }

    void nothingToList_data()
    {
        QTest::addColumn<QByteArray>("journal");
        QTest::addColumn<bool>("unreadable");
        QTest::addColumn<QString>("message");
        QTest::newRow("empty") << QByteArray() << false << "No card has been recorded yet.";
        QTest::newRow("only damaged lines")
            << QByteArray("x\n2026-13-01 01\n") << false << "No card has been recorded yet.";
        QTest::newRow("unreadable") << QByteArray() << true << "The journal of past cards could not be read.";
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
        QCOMPARE(part<QLabel>(history, "lblHistoryName")->text(), message);
        QVERIFY(!history->shownCard());
        QVERIFY(part<QLabel>(history, "picHistoryCard")->pixmap().isNull());
    }

    void notifyItem_data()
    {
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
        QVERIFY2(!rig->writes().join(',').contains("Notify"), "the load writes no Notify entry");

        // Stored at once, as the user changes it.
        rig->settings.writes.clear();
        item->trigger();
        QCOMPARE(rig->writes(), QStringList{QStringLiteral("Notify=") + (ticked ? "False" : "True")});
        item->trigger();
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
        rig->seed("Notify", notify);
        reachTheDisplayTime(40);
        QCOMPARE(rig->find<QLabel>("lblCardName")->text(), name(40));
        QCOMPARE(rig->notifier.sent.size(), notices);
        if (notices) {
            const DesktopNotice &notice = rig->notifier.sent.first();
            QCOMPARE(notice.summary, name(40));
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
        QVERIFY(!rig->userClose()); // back into the tray
        QVERIFY(!rig->window->isVisible());
        QVERIFY(rig->tray.isPresent());

        rig->notifier.click();
        QVERIFY(rig->window->isVisible());
        QVERIFY(!rig->window->isMinimized());
        QVERIFY2(!rig->tray.isPresent(), "as Show does, the icon goes");
    }
};

QTEST_MAIN(HistoryWindowTest)
#include "HistoryWindowTest.moc"
