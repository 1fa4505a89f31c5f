/*
 * Tests a support screen built from a Links object, a random source and a clock, along with the
 * free colour functions it uses: palette index, complement, text colour and contrast ratio. Rig
 * holds the fakes: a browser that records every address opened, a random source that hands back
 * queued draws, and a fixed clock. Rig::screen queues the text draw first and the colour draw
 * second. So the first argument picks one of four support texts and the second picks the
 * background colour. The exit paths are checked through endsProgram, including windows that call
 * UnloadAllForms again from their own close handler.
 */
#include "widgets/app/SupportScreen.h"
#include "EndsProgram.h"
#include "core/cards/ClockSeed.h"
#include "core/links/Links.h"
#include "platform/fake/FakeBrowser.h"
#include "platform/fake/FakeClock.h"
#include "platform/fake/FakeRandom.h"
#include "widgets/app/UnloadAllForms.h"
#include "widgets/controls/Colours.h"

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <QtTest>

#include <functional>

using namespace augurix;

namespace {

// r that draws `index` out of `count`.
double drawing(int index, int count)
{
    // Gives the midpoint of the index-th of count equal slices of [0, 1), so a draw never sits on
    // a slice edge; for example, drawing(3, 16) = 3.5 / 16 = 0.21875.
    return (index + 0.5) / count;
}

// browser is declared before links because members are built in declaration order and links is
// built from browser; the fixed clock makes ClockSeed the same on every run.
struct Rig {
    FakeBrowser browser;
    Links links{browser};
    FakeRandom random;
    FakeClock clock{QDateTime(QDate(2026, 12, 13), QTime(18, 45, 12, 345))};

    std::unique_ptr<SupportScreen> screen(double textR, double colourR)
    {
        // The screen takes both draws while it is being constructed, so they must be queued before
        // make_unique; the order is text draw, then colour draw.
        random.queued = {textR, colourR};
        return std::make_unique<SupportScreen>(links, random, clock);
    }
};

// Ends the whole run with qFatal when the named child is missing, so callers never dereference a
// null pointer.
template <typename T> T *child(QWidget *parent, const char *name)
{
    T *found = parent->findChild<T *>(QLatin1String(name));
    if (!found)
        qFatal("no %s", name);
    return found;
}

// The WindowText role is the colour a QLabel draws its text in.
QColor textColour(QWidget *widget)
{
    return widget->palette().color(QPalette::WindowText);
}

} // namespace

class SupportScreenTest : public QObject {
    Q_OBJECT

private slots:
    // Every colour the screen can draw: the text takes the complement of the background
    // where that reads at 4.5:1 or better, else black or white, whichever reads better.
    void colourRule_data()
    {
        QTest::addColumn<double>("r");
        QTest::addColumn<QColor>("background");
        QTest::addColumn<QColor>("complement");
        QTest::addColumn<QColor>("text");
        const QColor black(0, 0, 0), white(255, 255, 255);
        const auto row = [](const char *name, double r, QColor background, QColor complement, QColor text) {
            QTest::newRow(name) << r << background << complement << text;
        };
        // Each row draws the middle of one sixteenth of the range and gives the colour expected,
        // its 255-minus-each-channel complement, and the text colour chosen; for example, navy
        // (0,0,128) gives (255,255,127).
        row("0 black: white", drawing(0, 16), black, white, white);
        row("1 navy: complement", drawing(1, 16), QColor(0, 0, 128), QColor(255, 255, 127),
            QColor(255, 255, 127));
        row("2 green: white, not 2.4:1", drawing(2, 16), QColor(0, 128, 0), QColor(255, 127, 255), white);
        row("3 teal: white, not 2.0:1", drawing(3, 16), QColor(0, 128, 128), QColor(255, 127, 127), white);
        row("4 maroon: complement", drawing(4, 16), QColor(128, 0, 0), QColor(127, 255, 255),
            QColor(127, 255, 255));
        row("5 purple: complement", drawing(5, 16), QColor(128, 0, 128), QColor(127, 255, 127),
            QColor(127, 255, 127));
        row("6 olive: black, not 1.3:1", drawing(6, 16), QColor(128, 128, 0), QColor(127, 127, 255), black);
        row("7 silver: dark grey", drawing(7, 16), QColor(192, 192, 192), QColor(63, 63, 63),
            QColor(63, 63, 63));
        // The slice for index 8 lands on black, so black owns two slices, which colourShares
        // counts.
        row("8 never: black instead", drawing(8, 16), black, white, white);
        row("9 blue: yellow", drawing(9, 16), QColor(0, 0, 255), QColor(255, 255, 0), QColor(255, 255, 0));
        row("10 lime: black, not 2.3:1", drawing(10, 16), QColor(0, 255, 0), QColor(255, 0, 255), black);
        row("11 cyan: black, not 3.2:1", drawing(11, 16), QColor(0, 255, 255), QColor(255, 0, 0), black);
        row("12 red: black, not 3.2:1", drawing(12, 16), QColor(255, 0, 0), QColor(0, 255, 255), black);
        row("13 magenta: black, not 2.3:1", drawing(13, 16), QColor(255, 0, 255), QColor(0, 255, 0), black);
        row("14 yellow: blue", drawing(14, 16), QColor(255, 255, 0), QColor(0, 0, 255), QColor(0, 0, 255));
        row("15 white: black", drawing(15, 16), white, black, black);
        // The two ends of the range: a value just under 1 falls in the last slice (white) and 0
        // falls in the first (black).
        row("just below 1", 0.9999999, white, black, black);
        row("exactly 0", 0.0, black, white, white);
    }
    void colourRule()
    {
        QFETCH(double, r);
        QFETCH(QColor, background);
        QFETCH(QColor, complement);
        QFETCH(QColor, text);
        // The chain is checked step by step first, then every row's text colour must still reach
        // 4.5:1 on its background.
        QCOMPARE(SupportPaletteColour(SupportColourIndex(r)), background);
        QCOMPARE(ComplementColour(background), complement);
        QCOMPARE(SupportTextColour(background), text);
        QVERIFY2(ContrastRatio(text, background) >= 4.5, qPrintable(text.name()));

        Rig rig;
        // The text draw is held at the first of four so that only the colour draw differs between
        // rows.
        const auto screen = rig.screen(drawing(0, 4), r);
        // The background is the screen's Window role, and both labels must take the chosen text
        // colour.
        QCOMPARE(screen->palette().color(QPalette::Window), background);
        QCOMPARE(textColour(child<QLabel>(screen.get(), "Label2")), text);
        QCOMPARE(textColour(child<QLabel>(screen.get(), "Label1")), text);
    }

    void contrastRatio_data()
    {
        QTest::addColumn<QColor>("a");
        QTest::addColumn<QColor>("b");
        QTest::addColumn<double>("ratio");
        // These are the two ends of the scale: 21 for black on white, 1 for any colour against
        // itself.
        QTest::newRow("black on white") << QColor(0, 0, 0) << QColor(255, 255, 255) << 21.0;
        QTest::newRow("same colour") << QColor(0, 128, 128) << QColor(0, 128, 128) << 1.0;
        QTest::newRow("red on white") << QColor(255, 0, 0) << QColor(255, 255, 255) << 4.0;
        QTest::newRow("olive and its complement") << QColor(128, 128, 0) << QColor(127, 127, 255) << 1.28;
    }
    void contrastRatio()
    {
        QFETCH(QColor, a);
        QFETCH(QColor, b);
        QFETCH(double, ratio);
        // The expected ratios are rounded to two places (e.g. 1.28), so they are compared within
        // 0.01.
        QVERIFY2(qAbs(ContrastRatio(a, b) - ratio) < 0.01, qPrintable(QString::number(ContrastRatio(a, b))));
        // The ratio must not depend on which colour is passed first.
        QCOMPARE(ContrastRatio(a, b), ContrastRatio(b, a));
    }

    // Black comes up twice as often as each other colour, the grey of index 8 never.
    void colourShares()
    {
        QList<int> hits(16, 0);
        // There are 1024 evenly spaced draws, 64 per slice; index 0 gets its own 64 plus the 64 of
        // slice 8, giving 128.
        constexpr int kSteps = 16 * 64;
        for (int step = 0; step < kSteps; ++step)
            ++hits[SupportColourIndex((step + 0.5) / kSteps)];
        QCOMPARE(hits[8], 0);
        QCOMPARE(hits[0], 128);
        for (int index : {1, 2, 3, 4, 5, 6, 7, 9, 10, 11, 12, 13, 14, 15})
            QCOMPARE(hits[index], 64);
    }

    void supportText_data()
    {
        QTest::addColumn<int>("n");
        for (int n = 0; n < 4; ++n)
            QTest::addRow("text %d", n) << n;
    }
    void supportText()
    {
        QFETCH(int, n);
        Rig rig;
        // The colour draw is fixed at teal (white text) so that only the text index varies.
        const auto screen = rig.screen(drawing(n, 4), drawing(3, 16));
        auto *label = child<QLabel>(screen.get(), "Label2");
        QCOMPARE(label->text(), SupportText(n, QStringLiteral("augurix.example")));
        QVERIFY(label->text().contains(Links::HomeAddress().host()));
        // The whole request shows: it wraps within the label and is not cut off at the bottom.
        QVERIFY2(label->heightForWidth(label->width()) <= label->height(), qPrintable(label->text()));
    }

    void distinctTexts()
    {
        // Four distinct strings give a set of size 4; any two equal texts would shrink it.
        QSet<QString> texts;
        for (int n = 0; n < 4; ++n)
            texts.insert(SupportText(n, QStringLiteral("site")));
        QCOMPARE(texts.size(), 4);
    }

    void reseedsFromTheClockAtLoad()
    {
        Rig rig;
        const auto screen = rig.screen(0.1, 0.1);
        // The random source is reseeded exactly once, from the clock's current time, and then
        // drawn twice (text and colour).
        QCOMPARE(rig.random.seeds, QList<quint64>{ClockSeed(rig.clock.now())});
        QCOMPARE(rig.random.draws, 2);
        // The low 32 bits of the seed are the milliseconds since midnight: 18:45:12.345 gives
        // 67,512,345.
        QCOMPARE(ClockSeed(rig.clock.now()) & 0xffffffffu,
                 quint64(QTime(18, 45, 12, 345).msecsSinceStartOfDay()));
    }

    void window()
    {
        Rig rig;
        const auto screen = rig.screen(0.1, 0.1);
        QCOMPARE(screen->objectName(), QStringLiteral("frmSupport"));
        QCOMPARE(screen->windowTitle(), QStringLiteral("KV Free Augurix v1.0"));
        QCOMPARE(screen->size(), QSize(483, 263));
        // Equal minimum and maximum sizes mean the screen cannot be resized.
        QCOMPARE(screen->minimumSize(), screen->maximumSize());
        QVERIFY(screen->windowFlags() & Qt::WindowStaysOnTopHint);
        QVERIFY(!(screen->windowFlags() & Qt::WindowMaximizeButtonHint));
        QVERIFY(!(screen->windowFlags() & Qt::WindowMinimizeButtonHint));
        QCOMPARE(child<QPushButton>(screen.get(), "cmdClose")->text(), QStringLiteral("E&xit"));
        QCOMPARE(child<QPushButton>(screen.get(), "Check1")->geometry(), QRect(2, 194, 479, 37));
        // Check1 comes first in the tab order, so it has the focus when the screen opens.
        screen->show();
        // The test waits for the window manager to report the screen active before checking focus,
        // since activation is asynchronous.
        screen->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(screen.get()));
        QCOMPARE(QApplication::focusWidget(), child<QPushButton>(screen.get(), "Check1"));
        screen->hide();
    }

    // Shown right after the exit question closed: the screen has the keyboard at once,
    // without a click, and Esc does what E&xit does.
    void keyboardAtOnce_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<bool>("ends");
        QTest::addColumn<int>("pagesOpened");
        // Only an unshifted Esc and Alt+X end the program; Space presses the focused Check1, which
        // opens one page and leaves the screen up.
        QTest::newRow("Esc") << int(Qt::Key_Escape) << int(Qt::NoModifier) << true << 0;
        QTest::newRow("Alt+X") << int(Qt::Key_X) << int(Qt::AltModifier) << true << 0;
        QTest::newRow("Space on Check1") << int(Qt::Key_Space) << int(Qt::NoModifier) << false << 1;
        QTest::newRow("Shift+Esc") << int(Qt::Key_Escape) << int(Qt::ShiftModifier) << false << 0;
    }
    void keyboardAtOnce()
    {
        QFETCH(int, key);
        QFETCH(int, modifiers);
        QFETCH(bool, ends);
        QFETCH(int, pagesOpened);
        Rig rig;
        auto screen = rig.screen(0.1, 0.1);
        // The question box had the keyboard; it closes as the screen appears.
        QWidget question;
        question.show();
        question.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&question));
        question.hide();
        screen->show();
        // Unlike window(), no activateWindow call is made here: show() alone must leave the screen
        // active after another window held the keyboard.
        QVERIFY(QTest::qWaitForWindowActive(screen.get()));
        QCOMPARE(QApplication::focusWidget(), child<QPushButton>(screen.get(), "Check1"));
        const auto press = [&] {
            // The key goes to whichever widget holds focus, as a user's key press would.
            QTest::keyClick(QApplication::focusWidget(), Qt::Key(key), Qt::KeyboardModifiers(modifiers));
        };
        if (ends) {
            QVERIFY(endsProgram(press));
            QVERIFY(!screen->isVisible());
        } else {
            press();
            QVERIFY(screen->isVisible());
        }
        QCOMPARE(rig.browser.opened.size(), pagesOpened);
        screen->hide();
    }

    void check1OpensHomePageAndComesBackUnticked()
    {
        Rig rig;
        const auto screen = rig.screen(0.1, 0.1);
        auto *check = child<QPushButton>(screen.get(), "Check1");
        // Check1 is checkable, yet every click must leave it unticked and open the home address
        // once more.
        QVERIFY(check->isCheckable());
        QVERIFY(check->text().contains(Links::HomeAddress().host()));
        QTest::mouseClick(check, Qt::LeftButton);
        QVERIFY(!check->isChecked());
        QCOMPARE(rig.browser.opened, QList<QUrl>{Links::HomeAddress()});
        QTest::mouseClick(check, Qt::LeftButton);
        QVERIFY(!check->isChecked());
        QCOMPARE(rig.browser.opened, (QList<QUrl>{Links::HomeAddress(), Links::HomeAddress()}));
        // Ticking it from code has the same effect as a click: a third page opens and the box
        // comes back unticked.
        check->setChecked(true);
        QVERIFY(!check->isChecked());
        QCOMPARE(rig.browser.opened.size(), 3);
    }

    void exitEndsTheProgram_data()
    {
        QTest::addColumn<bool>("viaButton");
        QTest::newRow("E&xit") << true;
        QTest::newRow("closing the screen") << false;
    }
    void exitEndsTheProgram()
    {
        QFETCH(bool, viaButton);
        Rig rig;
        auto screen = rig.screen(0.1, 0.1);
        // A second visible window shows that ending the program closes every window, not just the
        // support screen.
        QWidget other;
        other.setWindowTitle(QStringLiteral("another window"));
        other.show();
        screen->show();
        QVERIFY(endsProgram([&] {
            if (viaButton)
                child<QPushButton>(screen.get(), "cmdClose")->click();
            else
                screen->close();
        }));
        QVERIFY(!screen->isVisible());
        QVERIFY(!other.isVisible());
        // Exiting must open no page.
        QVERIFY(rig.browser.opened.isEmpty());
    }

    // A window whose close handler calls UnloadAllForms again, while the outer call is
    // still going: every window still closes, each once.
    void nestedUnloadAllForms()
    {
        // Form counts its close events and calls UnloadAllForms again from inside one, while the
        // outer call is still working through the windows.
        struct Form : QWidget {
            int closes = 0;
            void closeEvent(QCloseEvent *event) override
            {
                ++closes;
                event->accept();
                UnloadAllForms();
            }
        };
        Form a;
        Form b;
        Form c;
        for (Form *form : {&a, &b, &c})
            form->show();
        QVERIFY(endsProgram([] { UnloadAllForms(); }));
        for (Form *form : {&a, &b, &c}) {
            QVERIFY(!form->isVisible());
            // Exactly one close each: the nested call must not close again a window that is
            // already closed.
            QCOMPARE(form->closes, 1);
        }
    }
};

// QTEST_MAIN creates a QApplication, which the widget tests need.
QTEST_MAIN(SupportScreenTest)
#include "SupportScreenTest.moc"
