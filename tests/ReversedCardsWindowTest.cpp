// Tools -> Reversed Cards and a reversed card in the windows: both picture boxes turned,
// the name marked, the reversed reading fitting its label, the History window, and the
// pictures' names for screen readers.
#include "WindowRig.h"

#include "widgets/controls/CardPictures.h"

#include "core/cards/Catalogue.h"
#include "platform/widgets/TurnedCard.h"
#include "widgets/window/CardImageList.h"
#include "widgets/window/HistoryWindow.h"

#include <QAccessible>
#include <QAction>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QTimer>
#include <QtTest>

using namespace augurix;

// Each test builds a fresh WindowRig in init() and drops it in cleanup(), so seeded entries, clock
// moves, queued random values and sent notifications never carry from one test function into the
// next.
class ReversedCardsWindowTest : public QObject {
    Q_OBJECT

    std::unique_ptr<WindowRig> rig;

    QLabel *label(const char *name) const { return rig->find<QLabel>(name); }
    QAction *option() const { return rig->find<QAction>("mnuReversed"); }
    QImage picture(const char *name) const { return label(name)->pixmap().toImage(); }
    // Renders card `index` upright through the window's own CardPictures, at picCard's size and
    // the window's device pixel ratio; verifyShown compares both picture boxes with this one
    // image, so it passes only while they share a size.
    QImage upright(int index) const
    {
        return rig->window->pictures()
            .picture(index, label("picCard")->size(), rig->window->devicePixelRatioF())
            .toImage();
    }
    static QString accessibleName(QWidget *widget)
    {
        return QAccessible::queryAccessibleInterface(widget)->text(QAccessible::Name);
    }
    // The main window shows `index` lying as `reversed` says, everywhere it shows a card.
    void verifyShown(int index, bool reversed) const
    {
        const QString name = QString::fromUtf8(CardName[index]);
        // One title serves the name label and the accessible names of both pictures: a card named
        // N is shown as N, or as "N, reversed" when turned.
        const QString title = reversed ? name + QStringLiteral(", reversed") : name;
        QCOMPARE(label("lblCardName")->text(), title);
        QCOMPARE(label("lblCardDesc")->text(),
                 QString::fromUtf8(reversed ? CardDescReversed[index] : CardDesc[index]));
        // A reversed card must be exactly the upright picture passed through TurnedCard, not a
        // picture drawn some other way.
        const QImage expected = reversed ? TurnedCard(upright(index)) : upright(index);
        for (const char *box : {"picCard", "picCard2"}) {
            QCOMPARE(picture(box), expected);
            QCOMPARE(accessibleName(label(box)), title);
        }
    }

private slots:
    void init() { rig = std::make_unique<WindowRig>(); }
    void cleanup() { rig.reset(); }

    // TurnedCard must act as a half turn: the pixel at (x, y) moves to (w-1-x, h-1-y), so with
    // width w the corner (0, 0) reappears at (w-1, h-1); size and device pixel ratio stay the
    // same.
    void turnedPicture()
    {
        const QImage card = CardPictures().picture(6, CardPictures::kCardSlot, 2.0).toImage();
        const QImage turned = TurnedCard(card);
        QCOMPARE(turned.size(), card.size());
        QCOMPARE(turned.devicePixelRatio(), card.devicePixelRatio());
        for (const QPoint at : {QPoint(0, 0), QPoint(10, 40), QPoint(card.width() - 1, 7)})
            QCOMPARE(turned.pixel(card.width() - 1 - at.x(), card.height() - 1 - at.y()), card.pixel(at));
        QVERIFY(turned != card);
    }

    // Only the exact text True ticks the option; lower-case true and 1 leave it off, as does a
    // missing entry.
    void theMenuItemOffUnlessChosen_data()
    {
        QTest::addColumn<QString>("stored"); // empty: no entry
        QTest::addColumn<bool>("checked");
        QTest::newRow("no entry") << "" << false;
        QTest::newRow("False") << "False" << false;
        QTest::newRow("True") << "True" << true;
        QTest::newRow("true") << "true" << false;
        QTest::newRow("1") << "1" << false;
    }
    void theMenuItemOffUnlessChosen()
    {
        QFETCH(QString, stored);
        QFETCH(bool, checked);
        rig->seedLaterStart(54);
        // An empty row writes no entry at all, so "no entry" differs from an entry stored empty.
        if (!stored.isEmpty())
            rig->seed("Reversed", stored);
        rig->load();
        QVERIFY(option());
        QCOMPARE(option()->text(), QStringLiteral("&Reversed Cards"));
        QVERIFY(option()->isCheckable());
        QVERIFY(rig->find<QMenu>("mnuTools")->actions().contains(option()));
        QCOMPARE(option()->isChecked(), checked);
        // The load sets the tick without writing it.
        QCOMPARE(rig->entry("Reversed"), stored);
    }

    // Follows one card through the option switched off, which clears both stored flags and shows
    // the card upright, and on again, which leaves today's card alone until the daily timer draws.
    void aStoredReversedCardAndTheOptionTurnedOffAndOn()
    {
        rig->seedLaterStart(54);
        rig->seed("Reversed", "True");
        rig->seed("CardReversed", "True");
        rig->load();
        verifyShown(54, true);

        option()->trigger();
        QCOMPARE(rig->entry("Reversed"), QStringLiteral("False"));
        QCOMPARE(rig->entry("CardReversed"), QStringLiteral("False"));
        verifyShown(54, false);

        // Turned on again: today's card stays as it is, until the next draw.
        const int asked = rig->random.draws;
        option()->trigger();
        QCOMPARE(rig->entry("Reversed"), QStringLiteral("True"));
        verifyShown(54, false);
        QCOMPARE(rig->random.draws, asked);

        rig->seed("Date", DateToText(rig->clock.now().date()));
        // The draw takes card 8 and then the extra queued value; with 0.49 queued the test expects
        // the new card to come out reversed.
        rig->random.queueCard(8);
        rig->random.queued.append(0.49);
        rig->clock.set(QDateTime(rig->clock.now().date(), QTime(7, 0, 0)));
        QVERIFY(QMetaObject::invokeMethod(rig->find<QTimer>("Timer1"), "timeout"));
        verifyShown(8, true);
        QCOMPARE(rig->notifier.sent.size(), 1);
        QCOMPARE(rig->notifier.sent.first().summary, QStringLiteral("The Devil, reversed"));
        QVERIFY(rig->notifier.sent.first().pictureTurned);
        // The journal writes a reversed card as R before a two-digit index, here R08 for card 8,
        // the form the History test reads back.
        QVERIFY(rig->journal.text.endsWith(" R08\n"));
    }

    // Every reversed reading fits lblCardDesc, as the upright ones do: no line cut off.
    void everyReversedReadingFitsItsLabel()
    {
        rig->seedLaterStart(0);
        rig->load();
        QLabel *desc = label("lblCardDesc");
        QLabel *name = label("lblCardName");
        const int frameRight = rig->find<QWidget>("fraTarot")->width();
        // Every index from 0 to kCardCount - 1 is put on screen reversed in turn; the card name is
        // the failure message, so a failure names the card that does not fit.
        for (int index = 0; index < kCardCount; ++index) {
            rig->window->putCard(CardIndex(index), true);
            // heightForWidth gives the height the wrapped reading needs at the label's present
            // width; more than the label's height means lines are clipped.
            QVERIFY2(desc->heightForWidth(desc->width()) <= desc->height(), CardName[index]);
            // The name, longer by its reversed suffix, must end left of fraTarot's width;
            // QRect::right() is the last pixel column, hence the strict comparison.
            QVERIFY2(name->geometry().right() < frameRight, CardName[index]);
        }
    }

    void theHistoryWindowShowsTheOrientation()
    {
        rig->seedLaterStart(5);
        // Two entries for card 66, the later one marked R; the list shows the later entry first,
        // so row 0 is the reversed reading.
        rig->journal.text = "2026-12-12 66\n2026-12-13 R66\n";
        rig->load();
        HistoryWindow *history = rig->openHistory();
        QVERIFY(history);
        auto *list = history->findChild<QListWidget *>(QStringLiteral("lstHistory"));
        QCOMPARE(list->item(0)->text(), QStringLiteral("2026-12-13  Knight of Pentacles, reversed"));
        QCOMPARE(list->item(1)->text(), QStringLiteral("2026-12-12  Knight of Pentacles"));
        QCOMPARE(list->item(0)->toolTip(), list->item(0)->text());

        const auto part = [&](const char *name) { return history->findChild<QLabel *>(QLatin1String(name)); };
        const QImage card = rig->window->pictures()
                                .picture(66, part("picHistoryCard")->size(), history->devicePixelRatioF())
                                .toImage();
        const struct {
            bool reversed;
            QString title;
        } rows[] = {{true, QStringLiteral("Knight of Pentacles, reversed")},
                    {false, QStringLiteral("Knight of Pentacles")}};
        for (int row = 0; row < 2; ++row) {
            list->setCurrentRow(row);
            QCOMPARE(history->shownReversed(), rows[row].reversed);
            QCOMPARE(part("lblHistoryName")->text(), rows[row].title);
            QCOMPARE(part("lblHistoryDesc")->text(), CardReading(66, rows[row].reversed));
            QCOMPARE(part("picHistoryCard")->pixmap().toImage(),
                     rows[row].reversed ? TurnedCard(card) : card);
            QCOMPARE(accessibleName(part("picHistoryCard")), rows[row].title);
            // The longest names still fit their label on one line.
            QLabel *title = part("lblHistoryName");
            // horizontalAdvance is the width the title takes on one line in the label's font; it
            // must not exceed the label's width.
            QVERIFY(title->fontMetrics().horizontalAdvance(title->text()) <= title->width());
        }
    }
};

QTEST_MAIN(ReversedCardsWindowTest)
#include "ReversedCardsWindowTest.moc"
