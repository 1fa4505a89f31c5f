// The card pictures of an installed deck, made at test time: the root chosen per scale,
// bad card files standing in for nothing, the menu Tools -> Deck and the notification.
#include "WindowRig.h"
#include "decks/DeckMaker.h"

#include "platform/linux/XdgDeckLibrary.h"
#include "widgets/controls/CardPictures.h"
#include "widgets/window/HistoryWindow.h"

#include <QAction>
#include <QElapsedTimer>
#include <QLabel>
#include <QMenu>
#include <QTemporaryDir>
#include <QtTest>

#include <sys/stat.h>

using namespace augurix;
using namespace augurix::testdecks;

namespace {

// The user deck folder as the fake library sees it; no real directory is made.
const QString kUser = QStringLiteral("/home/user/.local/share/tarot/decks");
// The cards the cases look at: the decks hold only these, which keeps them quick to make.
const QList<int> kCards{0, 5, 6, 40, 77};

QColor RootColour(const QString &root)
{
    // Each root is painted its own colour, so the ground of a shown picture tells which root it
    // came from; any other root is grey.
    static const QHash<QString, QColor> colours{{"h250", QColor(200, 30, 30)},
                                                {"h500", QColor(30, 160, 30)},
                                                {"h900", QColor(30, 30, 200)},
                                                {"scalable", QColor(220, 200, 40)}};
    return colours.value(root, QColor(90, 90, 90));
}

void AddDeck(FakeDeckLibrary &library, const QString &folder, const QByteArray &manifest,
             const QStringList &roots, const char *format = "PNG")
{
    // MakeDeck hands each generated file to the lambda, which stores it in the fake library under
    // the deck folder.
    MakeDeck([&](const QString &relative,
                 const QByteArray &bytes) { library.add(folder + '/' + relative, bytes); },
             manifest, roots, format, RootColour, kCards);
}

// The colour in the lower part of the slot, away from the number drawn at the top.
QColor Ground(const QPixmap &pixmap)
{
    const QImage image = pixmap.toImage();
    // Half the width and four fifths of the height: (71, 200) in a 142 × 250 slot.
    return image.pixelColor(image.width() / 2, image.height() * 4 / 5);
}

bool Near(const QColor &a, const QColor &b)
{
    // Each channel may differ by up to 11, allowing for scaling and for lossy JPEG.
    return qAbs(a.red() - b.red()) < 12 && qAbs(a.green() - b.green()) < 12 && qAbs(a.blue() - b.blue()) < 12;
}

QImage BuiltIn(CardIndex index, qreal ratio)
{
    // A CardPictures with no library shows only built-in pictures, the reference for what stands
    // in.
    return CardPictures().picture(index, CardPictures::kCardSlot, ratio).toImage();
}

} // namespace

class DeckPicturesTest : public QObject {
    Q_OBJECT

private slots:
    void rootPerScale_data()
    {
        QTest::addColumn<QStringList>("roots");
        QTest::addColumn<qreal>("ratio");
        QTest::addColumn<QString>("shown");
        const QStringList all{"h250", "h500", "h900"};
        // The slot is 250 pixels high, and the rows fit the smallest root at least 250 × ratio
        // tall: at 1.5 it needs 375, too many for h250, so h500.
        QTest::newRow("scale 1") << all << 1.0 << "h250";
        QTest::newRow("scale 1.5") << all << 1.5 << "h500";
        QTest::newRow("scale 2") << all << 2.0 << "h500";
        QTest::newRow("scale 3") << all << 3.0 << "h900";
        // With only h900 present, it serves every scale.
        QTest::newRow("JPEG at 1.5") << QStringList{"h900"} << 1.5 << "h900";
        QTest::newRow("SVG at 2") << QStringList{"scalable"} << 2.0 << "scalable";
    }
    void rootPerScale()
    {
        QFETCH(QStringList, roots);
        QFETCH(qreal, ratio);
        QFETCH(QString, shown);
        FakeDeckLibrary library;
        // The format comes from the row tag, since the table has no column for it.
        const bool jpeg = QString(QTest::currentDataTag()).startsWith("JPEG");
        AddDeck(library, kUser + "/d", Manifest("d", "D"), roots, jpeg ? "JPG" : "PNG");
        CardPictures pictures(&library);
        pictures.useDeck(FindDeck(library, "d"));
        for (const CardIndex index : {CardIndex(0), CardIndex(40), CardIndex(77)}) {
            const QPixmap pixmap = pictures.picture(index, CardPictures::kCardSlot, ratio);
            // Crisp: one pixel of the picture per pixel of the screen.
            QCOMPARE(pixmap.size(), (QSizeF(142, 250) * ratio).toSize());
            QCOMPARE(pixmap.devicePixelRatio(), ratio);
            QVERIFY2(Near(Ground(pixmap), RootColour(shown)), qPrintable(Ground(pixmap).name()));
        }
    }

    // A card file the deck cannot serve: the built-in picture of that card, at once.
    void builtInStandsIn_data()
    {
        QTest::addColumn<QString>("fault");
        for (const char *fault : {"missing", "damaged", "empty", "bomb", "claims 1 x 100000", "fifo",
                                  "excluded", "larger than the limit"})
            QTest::newRow(fault) << QString(fault);
    }
    void builtInStandsIn()
    {
        QFETCH(QString, fault);
        FakeDeckLibrary library;
        // The manifest lists card 5 as excluded, so the deck must not serve it though its file
        // exists.
        const QString extra = fault == "excluded"
                                  ? "[deck.excluded_cards]\ncards = [\"" + CanonicalCardId(5) + "\"]\n"
                                  : QString();
        AddDeck(library, kUser + "/d", Manifest("d", "D", extra), {"h250"});
        // The file of card 5 in the h250 root, the one each fault acts on.
        const QString file = kUser + "/d/h250/" + CardStem(5) + ".png";
        if (fault == "missing")
            library.content.remove(file);
        else if (fault == "damaged")
            library.add(file, Encode(NumberedPicture(5, QSize(145, 250), Qt::red), "PNG").left(200));
        else if (fault == "empty")
            library.add(file, QByteArray());
        else if (fault == "bomb")
            library.add(file, ClaimingPng(100000, 100000));
        else if (fault == "claims 1 x 100000")
            library.add(file, ClaimingPng(1, 100000) + QByteArray(1000, 'x'));
        else if (fault == "fifo")
            library.notRegular.insert(file);
        else if (fault == "larger than the limit")
            library.add(file, QByteArray(kMaxCardFileBytes + 1, '\0'));

        CardPictures pictures(&library);
        pictures.useDeck(FindDeck(library, "d"));
        QElapsedTimer clock;
        clock.start();
        // Built-in and standing-in pictures must be identical at each scale, not just alike.
        for (const qreal ratio : {1.0, 2.0})
            QCOMPARE(pictures.picture(5, CardPictures::kCardSlot, ratio).toImage(), BuiltIn(5, ratio));
        // The other cards still come from the deck.
        QVERIFY(Near(Ground(pictures.picture(6, CardPictures::kCardSlot, 1.0)), RootColour("h250")));
    }

    void decodeRefusesBombs()
    {
        QVERIFY(CardPictures::Decode(ClaimingPng(100000, 100000), QSize(142, 250)).isNull());
        // A claimed 20000 × 20000 picture is refused as well.
        QVERIFY(CardPictures::Decode(ClaimingPng(20000, 20000), QSize(142, 250)).isNull());
        // Bytes of an unexpected format give a null image.
        QVERIFY(CardPictures::Decode("GIF89a not really", QSize(142, 250)).isNull());
        const QImage fine = CardPictures::Decode(
            Encode(NumberedPicture(1, QSize(1100, 1900), Qt::blue), "PNG"), QSize(142, 250));
        // Fitted within the slot with its proportions kept: 142 × 245, because 142 × 1900 / 1100
        // rounds to 245.
        QCOMPARE(fine.size(), QSize(1100, 1900).scaled(QSize(142, 250), Qt::KeepAspectRatio));
    }

    // The real backend opens only regular files, and never waits on a FIFO.
    void realFilesOnly()
    {
        QTemporaryDir dir;
        const QString fifo = dir.filePath("fifo.png");
        QCOMPARE(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
        QFile regular(dir.filePath("card.png"));
        QVERIFY(regular.open(QIODevice::WriteOnly));
        regular.write("12345");
        regular.close();
        const XdgDeckLibrary library;
        // readFile returns nothing for a FIFO, a device, a folder or a missing path.
        QVERIFY(!library.readFile(fifo, 1000));
        QVERIFY(!library.readFile(QStringLiteral("/dev/zero"), 1000));
        QVERIFY(!library.readFile(dir.path(), 1000));
        QVERIFY(!library.readFile(dir.filePath("none.png"), 1000));
        // The limit is inclusive: five bytes fail at a limit of 4 and read at 5.
        QVERIFY(!library.readFile(regular.fileName(), 4));
        QCOMPARE(library.readFile(regular.fileName(), 5), QByteArray("12345"));
        // Listing names every entry, the FIFO too; only reading checks the kind of file.
        QCOMPARE(library.files(dir.path()), (QStringList{"card.png", "fifo.png"}));
    }

    // A deck of other proportions keeps them, centred in the slot.
    void proportionsKept()
    {
        FakeDeckLibrary library;
        library.add(kUser + "/w/deck.toml", Manifest("w", "Wide"));
        // A 500 × 250 picture, twice as wide as high, unlike the 142 × 250 slot.
        library.add(kUser + "/w/h250/" + CardStem(0) + ".png",
                    Encode(NumberedPicture(0, QSize(500, 250), Qt::red), "PNG"));
        CardPictures pictures(&library);
        pictures.useDeck(FindDeck(library, "w"));
        // Scaled to 142 wide it is 71 high, centred so that it spans roughly rows 89 to 160.
        const QImage image = pictures.picture(0, CardPictures::kCardSlot, 1.0).toImage();
        QCOMPARE(image.size(), QSize(142, 250));
        QCOMPARE(image.pixelColor(2, 2).alpha(), 0);                    // above the picture
        QCOMPARE(image.pixelColor(2, 247).alpha(), 0);                  // below it
        QVERIFY(Near(image.pixelColor(71, 125 + 30), QColor(Qt::red))); // the picture, 142 x 71
    }

    void noticeAndDescription()
    {
        FakeDeckLibrary library;
        AddDeck(library, kUser + "/d", Manifest("d", "D"), {"h500"});
        library.add(kUser + "/d/names/en.toml", "[alt_text.major_arcana]\n\"13\" = \"A rider in black\"\n");
        CardPictures pictures(&library);
        const QImage builtInNotice = QImage::fromData(pictures.noticePicture(0));
        // The notice picture is twice the slot, 284 × 500.
        QCOMPARE(builtInNotice.size(), QSize(284, 500));
        pictures.useDeck(FindDeck(library, "d", {"en"}));
        const QImage notice = QImage::fromData(pictures.noticePicture(0));
        QCOMPARE(notice.size(), QSize(284, 500));
        // Sampled at half width and four fifths height, the ground shows the h500 root.
        QVERIFY(Near(notice.pixelColor(142, 400), RootColour("h500")));
        QCOMPARE(pictures.description(0), QString("A rider in black")); // catalogue 0 is Death, 13
        // A card with no alt text has no description.
        QCOMPARE(pictures.description(1), QString());
    }

    // Tools -> Deck: the built-in deck, every usable installed deck by name, then the folder.
    void menuChoosesTheDeck()
    {
        WindowRig rig;
        AddDeck(rig.decks, kUser + "/blue", Manifest("blue", "Blue & Co"), {"h900"});
        AddDeck(rig.decks, kUser + "/green", Manifest("green", "Green"), {"h500"});
        // A manifest cut off mid-line, which must not be offered in the menu.
        rig.decks.add(kUser + "/broken/deck.toml", "[deck]\nid = ");
        rig.seedLaterStart(40);
        rig.load();
        rig.window->show();
        const int readsAtStart = rig.decks.reads;
        // Reads are counted from here, so any deck read at start would show.
        QCOMPARE(readsAtStart, 0); // no deck chosen: nothing read at start

        auto *menu = rig.find<QMenu>("mnuDeck");
        QVERIFY(menu);
        QCOMPARE(rig.find<QMenu>("mnuTools")->actions().contains(menu->menuAction()), true);
        // The menu is never opened here, so its entries are filled by emitting aboutToShow by
        // hand.
        emit menu->aboutToShow();
        QStringList captions;
        for (QAction *action : menu->actions())
            captions << (action->isSeparator() ? "-" : action->text() + (action->isChecked() ? " *" : ""));
        // The built-in deck is checked; '&' is doubled since Qt action text takes a single '&' as
        // a mnemonic; the broken deck is absent.
        QCOMPARE(captions,
                 (QStringList{"KV Free Augurix *", "Blue && Co", "Green", "-", "Open Decks Folder"}));

        // The built-in picture, kept to compare against after switching back.
        const QImage before = rig.find<QLabel>("picCard")->pixmap().toImage();
        const int drawsBefore = rig.random.draws;
        menu->actions().at(1)->trigger();
        QCOMPARE(rig.entry("Deck"), QString("blue"));
        QVERIFY(Near(Ground(rig.find<QLabel>("picCard")->pixmap()), RootColour("h900")));
        // Both card labels switch to the h900 pictures of the chosen deck.
        QVERIFY(Near(Ground(rig.find<QLabel>("picCard2")->pixmap()), RootColour("h900")));
        // Nothing drawn anew: the same card, no random number asked for, nothing recorded.
        QCOMPARE(rig.entry("Card"), QString("40"));
        QCOMPARE(rig.random.draws, drawsBefore);
        QCOMPARE(rig.journal.appends, 0);

        // The History window shows the deck too, and follows a change of deck.
        rig.journal.text = DateToText(rig.clock.now().date()).toLatin1() + " 40\n";
        HistoryWindow *history = rig.openHistory();
        QVERIFY(history);
        QVERIFY(Near(Ground(history->findChild<QLabel *>("picHistoryCard")->pixmap()), RootColour("h900")));
        emit menu->aboutToShow();
        // On reopening, the menu checks the deck now stored.
        QVERIFY(menu->actions().at(1)->isChecked());
        menu->actions().at(2)->trigger();
        QCOMPARE(rig.entry("Deck"), QString("green"));
        QVERIFY(Near(Ground(history->findChild<QLabel *>("picHistoryCard")->pixmap()), RootColour("h500")));

        emit menu->aboutToShow();
        menu->actions().at(0)->trigger();
        QCOMPARE(rig.entry("Deck"), QString());
        // Back on the built-in deck, the entry is cleared and the card shows exactly as before.
        QCOMPARE(rig.find<QLabel>("picCard")->pixmap().toImage(), before);

        emit menu->aboutToShow();
        menu->actions().last()->trigger();
        // The last entry creates the user folder once and asks the browser to open it.
        QCOMPARE(rig.decks.madeUserFolder, 1);
        QCOMPARE(rig.browser.opened.value(0), QUrl::fromLocalFile(kUser));
    }

    // A stored deck: read at start from its own folder; gone, the built-in deck shows and
    // the entry stays; back, it shows again.
    void storedDeckAtStart()
    {
        // Three rounds, each with a new rig: the stored deck installed, then gone, then installed
        // again.
        for (const bool installed : {true, false, true}) {
            WindowRig rig;
            if (installed)
                AddDeck(rig.decks, kUser + "/green", Manifest("green", "Green"), {"h500"});
            // A second deck that must never be read, since only the stored one is wanted.
            AddDeck(rig.decks, kUser + "/zz", Manifest("zz", "Not read"), {"h500"});
            rig.seedLaterStart(40);
            rig.seed("Deck", "green");
            rig.load();
            const QPixmap shown = rig.find<QLabel>("picCard")->pixmap();
            if (installed)
                QVERIFY(Near(Ground(shown), RootColour("h500")));
            else
                QCOMPARE(shown.toImage(), BuiltIn(40, shown.devicePixelRatio()));
            QCOMPARE(rig.entry("Deck"), QString("green"));
            // No other deck's pictures were read.
            QVERIFY(!rig.decks.readPaths.join(' ').contains("/zz/h500"));
        }
    }
};

// Runs with a full GUI application, since the cases build widgets and windows.
QTEST_MAIN(DeckPicturesTest)
#include "DeckPicturesTest.moc"
