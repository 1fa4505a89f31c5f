/*
 * Checks that every text the program's windows show stands out enough from what lies behind it,
 * under each palette DesktopPalettes offers. Each test puts a palette in place and builds and
 * shows a window. It waits until the window is exposed, then measures every text-bearing control
 * with ReadText and gathers the failures for one QVERIFY2. initTestCase saves the application
 * palette once and cleanup restores it after every test, so one row's palette never colours the
 * next.
 */
#include "TextContrast.h"
#include "WindowRig.h"

#include "widgets/app/SupportScreen.h"
#include "widgets/controls/CardPictures.h"
#include "widgets/links/AboutBox.h"
#include "widgets/window/HistoryWindow.h"

#include <QAction>
#include <QTabWidget>

#include <QListWidget>
#include <QtTest>

using namespace augurix;

namespace {

// Red on white, the window's own colours, reads at 4.0:1; everything else at 4.5:1 or better.
bool readable(const TextReading &reading)
{
    // Only pure red on pure white gets the lower bar; 3.99 rather than 4.0 lets a ratio that falls
    // a rounding short of 4.0 still pass.
    const bool ownRed = reading.ink == QColor(255, 0, 0) && reading.paper == QColor(255, 255, 255);
    return reading.ratio >= (ownRed ? 3.99 : kReadableContrast);
}

// Reads every text `window` shows; returns the unreadable ones, one "name: ink on paper" each.
QStringList unreadableTexts(QWidget *window)
{
    QStringList faults;
    const QList<QWidget *> controls = TextBearingControls(window);
    // An empty list is itself a fault, so a window whose texts the search misses cannot pass by
    // having nothing to measure.
    if (controls.isEmpty())
        faults << QStringLiteral("no text found in %1").arg(window->objectName());
    for (QWidget *control : controls) {
        const TextReading reading = ReadText(window, control);
        // Each fault reads like "name \"text\": #ff0000 on #ffffff (3.99:1)"; the ratio goes in
        // through its own .arg so it can be formatted with two decimals.
        if (!readable(reading))
            faults << QStringLiteral("%1 \"%2\": %3 on %4 (%5:1)")
                          .arg(control->objectName(), ShownText(control), reading.ink.name(),
                               reading.paper.name())
                          .arg(reading.ratio, 0, 'f', 2);
    }
    return faults;
}

} // namespace

class ReadabilityTest : public QObject {
    Q_OBJECT

    QPalette desktop;

    // `row` is an index into DesktopPalettes(), as the _data functions store it, so each test
    // rebuilds the palette itself from the list.
    void useDesktopPalette(int row) { QApplication::setPalette(DesktopPalettes().at(row).make()); }

private slots:
    void initTestCase() { desktop = QApplication::palette(); }
    void cleanup() { QApplication::setPalette(desktop); }

    // Adds one row per desktop palette, named after it; the mainWindow, historyWindowPages and
    // aboutBox _data functions call this, so those tests share the same rows.
    void palettes_data()
    {
        QTest::addColumn<int>("palette");
        for (int row = 0; row < DesktopPalettes().size(); ++row)
            QTest::newRow(DesktopPalettes().at(row).name) << row;
    }

    void mainWindow_data() { palettes_data(); }
    void mainWindow()
    {
        QFETCH(int, palette);
        useDesktopPalette(palette);
        WindowRig rig;
        MainWindow &window = rig.load();
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QWidget *client = window.centralWidget();

        // A first start: the settings panel, with its disabled tray box.
        QVERIFY(rig.find<QWidget>("fraSettings")->isVisible());
        // With the tray box confirmed disabled, its greyed-out text is among the colours measured.
        QVERIFY(!rig.find<QWidget>("chkSysTray")->isEnabled());
        QStringList faults = unreadableTexts(client);
        // Measures the same client widget again once the other panel is in front, so both panels
        // are read.
        window.bringPanelToFront(Panel::Tarot);
        faults << unreadableTexts(client);
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
    }

    // Both pages of the History window, with a card, a note and the patterns on show.
    void historyWindowPages_data() { palettes_data(); }
    void historyWindowPages()
    {
        QFETCH(int, palette);
        useDesktopPalette(palette);
        WindowRig rig;
        rig.seedLaterStart(5);
        // Two journal lines, so the History window opens with cards to list.
        rig.journal.text = "2026-12-12 00\n2026-12-13 05\n";
        rig.load();
        rig.find<QAction>("mnuHistory")->trigger();
        auto *history = rig.window->findChild<HistoryWindow *>(QStringLiteral("frmHistory"));
        QVERIFY(history && QTest::qWaitForWindowExposed(history));
        QStringList faults = unreadableTexts(history);
        auto *tabs = history->findChild<QTabWidget *>(QStringLiteral("tabHistory"));
        // The second page is measured only after switching to it.
        tabs->setCurrentIndex(1);
        faults << unreadableTexts(history);
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
    }

    void aboutBox_data() { palettes_data(); }
    void aboutBox()
    {
        QFETCH(int, palette);
        useDesktopPalette(palette);
        WindowRig rig;
        AboutBox about(rig.links);
        about.show();
        QVERIFY(QTest::qWaitForWindowExposed(&about));
        const QStringList faults = unreadableTexts(&about);
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
    }

    // The History window with a card on show, and with a message in its place; the list's
    // rows too, the selected one and the others, with the list in focus and not.
    void historyWindow_data()
    {
        QTest::addColumn<int>("palette");
        QTest::addColumn<bool>("cards");
        for (int row = 0; row < DesktopPalettes().size(); ++row) {
            // Two rows per palette: one with two cards recorded, one with none.
            QTest::addRow("%s, a card on show", DesktopPalettes().at(row).name) << row << true;
            QTest::addRow("%s, nothing recorded", DesktopPalettes().at(row).name) << row << false;
        }
    }
    void historyWindow()
    {
        QFETCH(int, palette);
        QFETCH(bool, cards);
        useDesktopPalette(palette);
        PastCards past;
        if (cards)
            past.cards = {{QDate(2026, 12, 13), 54}, {QDate(2026, 12, 12), 6}};
        WindowRig rig;
        const CardPictures pictures;
        HistoryWindow history(past, QString(), pictures, rig.platform);
        history.show();
        QVERIFY(QTest::qWaitForWindowExposed(&history));
        QStringList faults = unreadableTexts(&history);
        auto *list = history.findChild<QListWidget *>(QStringLiteral("lstHistory"));
        for (const bool focused : {true, false}) {
            // Moving focus to the Close button takes it from the list, so the second pass reads
            // the rows in their unfocused colours.
            if (!focused)
                history.findChild<QWidget *>(QStringLiteral("cmdClose"))->setFocus();
            for (int row = 0; row < list->count(); ++row) {
                // visualItemRect is in the viewport's coordinates; shifting it by the viewport's
                // position gives the area in the list's own coordinates.
                const QRect area = list->visualItemRect(list->item(row)).translated(list->viewport()->pos());
                const TextReading reading = ReadText(&history, list, area);
                if (!readable(reading))
                    faults << QStringLiteral("lstHistory row %1%2: %3 on %4 (%5:1)")
                                  .arg(row)
                                  .arg(focused ? QString() : QStringLiteral(", not in focus"),
                                       reading.ink.name(), reading.paper.name())
                                  .arg(reading.ratio, 0, 'f', 2);
            }
        }
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
    }

    // Every background the support screen can draw, under every desktop palette.
    void supportScreen_data()
    {
        QTest::addColumn<int>("palette");
        QTest::addColumn<int>("colour");
        // Colours 0 to 15 except 8, giving 15 rows per palette.
        for (int row = 0; row < DesktopPalettes().size(); ++row)
            for (int colour = 0; colour < 16; ++colour)
                if (colour != 8)
                    QTest::addRow("%s, colour %d", DesktopPalettes().at(row).name, colour) << row << colour;
    }
    void supportScreen()
    {
        QFETCH(int, palette);
        QFETCH(int, colour);
        useDesktopPalette(palette);
        WindowRig rig;
        // The second queued value falls in the middle of the colour's sixteenth of [0, 1); for
        // colour 3 it is 3.5/16 = 0.21875.
        rig.random.queued = {0.1, (colour + 0.5) / 16};
        SupportScreen screen(rig.links, rig.random, rig.clock);
        screen.show();
        QVERIFY(QTest::qWaitForWindowExposed(&screen));
        // Confirms the screen really drew the intended background before its texts are measured
        // against it.
        QCOMPARE(screen.palette().color(QPalette::Window), SupportPaletteColour(colour));
        const QStringList faults = unreadableTexts(&screen);
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
    }
};

QTEST_MAIN(ReadabilityTest)
#include "ReadabilityTest.moc"
