/*
 * Checks the main window's fixed layout as WindowRig builds it: title, flags and size, each
 * control's parent and geometry in logical pixels, captions, fonts and colours, link labels, menus
 * and the menu bar. For the frames it checks that each caption sits on the top line and no direct
 * child touches line or caption, and it grabs the client area as an image to confirm the red
 * outlines and frame lines are really painted at the current scale. The whole case runs once per
 * QT_SCALE_FACTOR, and drawnShare converts logical edges to device pixels for that. One rig is
 * built in initTestCase and shared by every function, so a panel brought to the front or a show in
 * one function carries over to the next.
 */
#include "WindowRig.h"

#include "widgets/controls/FrameBox.h"
#include "widgets/controls/LinkLabel.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QtTest>

using namespace augurix;

namespace {

// The screen scale this run is at: the whole test runs once per scale (QT_SCALE_FACTOR).
qreal expectedScale()
{
    const QByteArray factor = qgetenv("QT_SCALE_FACTOR");
    return factor.isEmpty() ? 1.0 : factor.toDouble();
}

// The share of an edge, one logical pixel wide, that is drawn in `colour` in `image`, an
// image of the whole client area at the screen's scale. `edge` is in logical pixels; it is
// walked along its length, and a step counts when any device pixel across it has the colour.
double drawnShare(const QImage &image, const QRect &edge, const QColor &colour)
{
    // Walks the edge in device pixels. Example at scale 1.5 with a vertical edge QRect(10, 20, 1,
    // 6): from = round(20*1.5) = 30, to = round(26*1.5) = 39, so 9 steps; bandFrom = 15, bandTo =
    // max(16, round(16.5) = 17) = 17, so two device columns are sampled per step.
    const qreal scale = image.devicePixelRatio();
    const bool across = edge.width() > edge.height();
    const int from = qRound((across ? edge.left() : edge.top()) * scale);
    const int to = qRound(((across ? edge.right() : edge.bottom()) + 1) * scale);
    const int bandFrom = qRound((across ? edge.top() : edge.left()) * scale);
    // qMax keeps at least one device pixel across, so rounding at small scales can never leave a
    // band empty and count nothing.
    const int bandTo = qMax(bandFrom + 1, qRound(((across ? edge.bottom() : edge.right()) + 1) * scale));
    int drawn = 0;
    for (int along = from; along < to; ++along) {
        for (int band = bandFrom; band < bandTo; ++band) {
            const QPoint at = across ? QPoint(along, band) : QPoint(band, along);
            // Points outside the image count as not drawn; the pixel must equal the opaque colour
            // exactly, with no tolerance for blended shades.
            if (image.rect().contains(at) && image.pixel(at) == colour.rgb()) {
                ++drawn;
                // One matching pixel across is enough, so each step along the edge counts at most
                // once.
                break;
            }
        }
    }
    // An edge with no length gives 0, which fails any share threshold rather than dividing by
    // zero.
    return to > from ? double(drawn) / (to - from) : 0;
}

} // namespace

class MainWindowLayoutTest : public QObject {
    Q_OBJECT

    std::unique_ptr<WindowRig> rig;

    // Finds by object name anywhere below the window, menus and frames included.
    QWidget *widget(const QString &name) const { return rig->window->findChild<QWidget *>(name); }

private slots:
    // One rig for the whole case: geometry checks do not depend on order, but the grabs depend on
    // which panel is in front.
    void initTestCase()
    {
        rig = std::make_unique<WindowRig>();
        rig->load();
    }
    void cleanupTestCase() { rig.reset(); }

    void window()
    {
        MainWindow &window = *rig->window;
        QCOMPARE(window.objectName(), QStringLiteral("frmMain"));
        QCOMPARE(window.windowTitle(), QStringLiteral("KV Free Augurix v1.0"));
        QVERIFY(!window.windowIcon().isNull());
        const Qt::WindowFlags flags = window.windowFlags();
        QVERIFY(flags.testFlag(Qt::WindowCloseButtonHint));
        QVERIFY(!flags.testFlag(Qt::WindowMinimizeButtonHint));
        QVERIFY(!flags.testFlag(Qt::WindowMaximizeButtonHint));

        QWidget *client = widget("frmMainClient");
        // The client area holds the form's fixed size in logical pixels and a white background.
        QCOMPARE(client->size(), QSize(451, 423));
        QCOMPARE(client->palette().color(QPalette::Window), QColor(255, 255, 255));
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        // Fixed size: the client area under the menu bar, and nothing to resize.
        QCOMPARE(window.minimumSize(), window.maximumSize());
        // The window is exactly the menu bar stacked on the 423-pixel client area, with nothing
        // else inside it.
        QCOMPARE(window.height(), window.menuBar()->height() + 423);
        QCOMPARE(window.width(), 451);
    }

    void screenScale()
    {
        rig->window->show();
        QVERIFY(QTest::qWaitForWindowExposed(rig->window.get()));
        // The window's device pixel ratio must match the scale the run was started with.
        QCOMPARE(rig->window->devicePixelRatio(), expectedScale());
    }

    // Each frame's caption lies on its top line, inside the window, and no control of the
    // frame touches the line or the caption.
    void framesKeepTheirControlsClear_data()
    {
        // `seen` is false for Frame6, which lies below the client area, so its caption is not
        // required to be in the window.
        QTest::addColumn<bool>("seen");
        QTest::newRow("fraTarot") << true;
        QTest::newRow("fraSettings") << true;
        QTest::newRow("Frame4") << true;
        QTest::newRow("Frame3") << true;
        QTest::newRow("Frame5") << true;
        QTest::newRow("Frame6") << false;
    }
    void framesKeepTheirControlsClear()
    {
        QFETCH(bool, seen);
        auto *frame = rig->find<FrameBox>(QTest::currentDataTag());
        QVERIFY(frame);
        QWidget *client = widget("frmMainClient");
        const QRect caption = frame->captionRect();
        const QRect line = frame->lineRect();
        // The caption straddles the top line vertically and ends left of the line's right end.
        QVERIFY(caption.top() < line.top() && line.top() < caption.bottom());
        QVERIFY(caption.right() < line.right());
        if (seen) {
            // The caption is mapped into client coordinates before the containment check.
            const QRect inWindow(frame->mapTo(client, caption.topLeft()), caption.size());
            QVERIFY2(client->rect().contains(inWindow), qPrintable(QStringLiteral("caption at %1,%2 %3x%4")
                                                                       .arg(inWindow.x())
                                                                       .arg(inWindow.y())
                                                                       .arg(inWindow.width())
                                                                       .arg(inWindow.height())));
        }
        // One pixel in from the line on every side, so a child touching the line itself also
        // fails.
        const QRect inside = line.adjusted(1, 1, -1, -1);
        // Only direct children; nested controls are checked against their own frame in their own
        // row.
        const QList<QWidget *> children = frame->findChildren<QWidget *>(Qt::FindDirectChildrenOnly);
        QVERIFY(!children.isEmpty());
        for (QWidget *child : children) {
            const QRect at = child->geometry();
            QVERIFY2(inside.contains(at) && !at.intersects(caption),
                     qPrintable(QStringLiteral("%1 at %2,%3 %4x%5; inside the line: %6,%7 %8x%9")
                                    .arg(child->objectName())
                                    .arg(at.x())
                                    .arg(at.y())
                                    .arg(at.width())
                                    .arg(at.height())
                                    .arg(inside.x())
                                    .arg(inside.y())
                                    .arg(inside.width())
                                    .arg(inside.height())));
        }
    }

    // What the screen shows: the red outlines keep all four edges and each frame its top
    // line, at this scale.
    void outlinesAndLinesAreDrawn_data()
    {
        QTest::addColumn<QString>("panel");
        QTest::newRow("Shape1") << "fraTarot";
        QTest::newRow("Shape2") << "fraSettings";
        QTest::newRow("Frame4") << "fraSettings";
        QTest::newRow("Frame3") << "fraSettings";
        QTest::newRow("Frame5") << "fraSettings";
    }
    void outlinesAndLinesAreDrawn()
    {
        QFETCH(QString, panel);
        // The grab only shows the panel that is in front, so the drawn item's panel comes up
        // first.
        rig->window->bringPanelToFront(panel == QLatin1String("fraTarot") ? Panel::Tarot : Panel::Settings);
        rig->window->show();
        QVERIFY(QTest::qWaitForWindowExposed(rig->window.get()));
        QWidget *client = widget("frmMainClient");
        const QImage image = client->grab().toImage();
        // drawnShare takes the image's own ratio, so the grab must be at the run's scale for the
        // logical edges to land right.
        QCOMPARE(image.devicePixelRatio(), expectedScale());
        QWidget *drawn = widget(QString::fromLatin1(QTest::currentDataTag()));
        const QPoint origin = drawn->mapTo(client, QPoint(0, 0));
        if (auto *frame = qobject_cast<FrameBox *>(drawn)) {
            // The top line right of the caption, as far as the window shows it.
            const QRect line = frame->lineRect().translated(origin);
            // Starts 8 pixels past the caption's right end and stops one pixel short of the
            // client's right edge or the line's end, whichever comes first; Frame5 runs from x =
            // -3 past the 451-pixel width, so it is clipped.
            const int from = origin.x() + frame->captionRect().right() + 8;
            const int to = qMin(line.right(), client->width()) - 1;
            // A strip one logical pixel high along the line's top.
            const QRect top(from, line.top(), to - from, 1);
            QVERIFY2(drawnShare(image, top, frame->lineColour()) > 0.95, "top line");
            return;
        }
        const QRect shape(origin, drawn->size());
        const QColor red(255, 0, 0);
        // Each side leaves out its corner pixels (top + 1, height - 2), so the four sides are
        // measured apart from each other; at least 95% of each must be pure red.
        QVERIFY2(drawnShare(image, QRect(shape.left(), shape.top() + 1, 1, shape.height() - 2), red) > 0.95,
                 "left");
        QVERIFY2(drawnShare(image, QRect(shape.right(), shape.top() + 1, 1, shape.height() - 2), red) > 0.95,
                 "right");
        QVERIFY2(drawnShare(image, QRect(shape.left() + 1, shape.top(), shape.width() - 2, 1), red) > 0.95,
                 "top");
        QVERIFY2(drawnShare(image, QRect(shape.left() + 1, shape.bottom(), shape.width() - 2, 1), red) > 0.95,
                 "bottom");
    }

    void controls_data()
    {
        QTest::addColumn<QString>("parent");
        QTest::addColumn<QRect>("rect");
        QTest::addColumn<bool>("sizesToText");
        // Rows for controls whose width follows their text pass `sizes` true; the rest default to
        // false.
        const auto row = [](const char *name, const char *parent, int x, int y, int w, int h,
                            bool sizes = false) {
            QTest::newRow(name) << QString::fromLatin1(parent) << QRect(x, y, w, h) << sizes;
        };
        row("Label61", "frmMainClient", 13, 0, 424, 31);
        row("fraTarot", "frmMainClient", 12, 40, 427, 283);
        row("picCard", "fraTarot", 32, 24, 142, 250);
        row("Shape1", "fraTarot", 29, 21, 147, 257);
        row("lblCardName", "fraTarot", 193, 19, 73, 14, true);
        row("lblCardDesc", "fraTarot", 193, 42, 219, 227);
        row("fraSettings", "frmMainClient", 12, 40, 427, 283);
        row("picCard2", "fraSettings", 32, 24, 142, 250);
        row("Shape2", "fraSettings", 29, 21, 147, 257);
        row("Frame4", "fraSettings", 193, 16, 201, 65);
        row("Label5", "Frame4", 16, 16, 27, 13, true);
        row("Label7", "Frame4", 80, 16, 37, 13, true);
        row("Label6", "Frame4", 144, 16, 42, 13, true);
        row("cboHour", "Frame4", 11, 32, 41, 21);
        row("cboMinute", "Frame4", 81, 32, 41, 21);
        row("cboSecond", "Frame4", 147, 32, 41, 21);
        row("Label1", "fraSettings", 193, 90, 201, 65);
        row("Frame3", "fraSettings", 193, 165, 201, 73);
        row("optRun", "Frame3", 8, 16, 155, 15);
        row("chkSysTray", "Frame3", 24, 31, 167, 17);
        row("optDontRun", "Frame3", 8, 48, 169, 19);
        row("cmdCalculateMoonPhase", "fraSettings", 193, 245, 201, 33);
        row("cmdExit", "frmMainClient", 16, 328, 417, 33);
        // Frame5 starts left of the client area and is wider than it.
        row("Frame5", "frmMainClient", -3, 368, 467, 73);
        row("Label60", "Frame5", 8, 16, 393, 29);
        row("Label19", "Frame5", 8, 40, 263, 13, true);
        // These rows lie below y = 423, outside the client area.
        row("cboDate", "frmMainClient", 176, 472, 60, 21);
        row("cboMonth", "frmMainClient", 256, 472, 92, 21);
        row("cboYear", "frmMainClient", 360, 472, 68, 21);
        row("Frame6", "frmMainClient", 0, 496, 201, 57);
        row("optDisplayOption1", "Frame6", 8, 16, 185, 17);
        row("optDisplayOption2", "Frame6", 8, 35, 185, 17);
        row("picHook", "frmMainClient", 216, 496, 73, 41);
    }
    void controls()
    {
        QFETCH(QString, parent);
        QFETCH(QRect, rect);
        QFETCH(bool, sizesToText);
        QWidget *control = widget(QString::fromLatin1(QTest::currentDataTag()));
        QVERIFY(control);
        // The parent is compared by object name.
        QCOMPARE(control->parentWidget()->objectName(), parent);
        // A control that sizes to its text only keeps its position, and its width must equal its
        // size hint at the current font and scale.
        if (sizesToText) {
            QCOMPARE(control->pos(), rect.topLeft());
            QCOMPARE(control->width(), control->sizeHint().width());
        } else {
            // Geometry is in parent coordinates.
            QCOMPARE(control->geometry(), rect);
        }
    }

    void hiddenControlsLieBelowTheClientAreaOutOfTabReach()
    {
        for (const char *name :
             {"cboDate", "cboMonth", "cboYear", "Frame6", "optDisplayOption1", "picHook"}) {
            QWidget *control = widget(QLatin1String(name));
            // Mapped into client coordinates, each control starts at or below y = 423, the client
            // height.
            QVERIFY2(control->mapTo(widget("frmMainClient"), QPoint(0, 0)).y() >= 423, name);
            // NoFocus keeps Tab from landing on a control the user cannot see.
            QVERIFY2(control->focusPolicy() == Qt::NoFocus, name);
        }
        QVERIFY(rig->window->findChild<QObject *>("IMG"));
        // IMG must be a child of Frame5 specifically.
        QCOMPARE(rig->window->findChild<QObject *>("IMG")->parent(), widget("Frame5"));
        QVERIFY(rig->window->findChild<QObject *>("Timer1"));
    }

    void captions_data()
    {
        QTest::addColumn<QString>("caption");
        QTest::newRow("fraTarot") << "Augurix of the Day";
        QTest::newRow("fraSettings") << "Set Augurix";
        QTest::newRow("Frame4") << "Display Time";
        QTest::newRow("Frame3") << "Display Mode";
        QTest::newRow("Frame5") << "Co-Brand Options";
        QTest::newRow("Frame6") << "Display Session";
        QTest::newRow("Label5") << "Hour";
        QTest::newRow("Label7") << "Minute";
        QTest::newRow("Label6") << "Second";
        // Text is compared exactly, double spaces included.
        QTest::newRow("Label1")
            << "Let KV Free Augurix show your Lucky Tarot Card for the Day! Set the time and "
               "other display settings here.";
        QTest::newRow("Label60")
            << "Co-brand this software for your site.  Increase loyalty and traffic to your "
               "site. Put your site's name &  link here. See \"Help\" for details.";
        QTest::newRow("Label19") << "Click Here for more info on co-branding.";
        QTest::newRow("optRun") << "Run at start-up";
        QTest::newRow("chkSysTray") << "Start at system tray";
        QTest::newRow("optDontRun") << "Don't run at start-up";
        QTest::newRow("cmdCalculateMoonPhase") << "&Show Augurix";
        QTest::newRow("cmdExit") << "&Exit";
        QTest::newRow("optDisplayOption1") << "Display every 24 hours";
        QTest::newRow("optDisplayOption2") << "Display every 1 hour";
    }
    void captions()
    {
        QFETCH(QString, caption);
        QWidget *control = widget(QString::fromLatin1(QTest::currentDataTag()));
        QVERIFY(control);
        // The text is read by type: a group box's title, a label's text, otherwise a button's
        // text.
        if (auto *box = qobject_cast<QGroupBox *>(control))
            QCOMPARE(box->title(), caption);
        else if (auto *label = qobject_cast<QLabel *>(control))
            QCOMPARE(label->text(), caption);
        else
            QCOMPARE(qobject_cast<QAbstractButton *>(control)->text(), caption);
    }

    void labelsShowPlainText()
    {
        // Every label with text must be plain text, so no caption is ever read as rich text.
        for (QLabel *label : rig->window->findChildren<QLabel *>())
            QVERIFY2(label->textFormat() == Qt::PlainText || label->text().isEmpty(),
                     qPrintable(label->objectName()));
    }

    void linkLabels()
    {
        auto *promotion = rig->find<LinkLabel>("Label61");
        // The promotion names the host of the home address and is centred.
        QVERIFY(promotion->text().contains(Links::HomeAddress().host()));
        QVERIFY(promotion->alignment().testFlag(Qt::AlignHCenter));
        // One line within its width.
        QVERIFY(promotion->fontMetrics().horizontalAdvance(promotion->text()) <= promotion->width());
        for (const char *name : {"Label61", "Label19"}) {
            auto *link = rig->find<LinkLabel>(name);
            QCOMPARE(link->cursor().shape(), Qt::PointingHandCursor);
            QVERIFY(link->font().bold() && link->font().underline());
            // The point size is compared exactly.
            QCOMPARE(link->font().pointSizeF(), 8.25);
            // Tested with a bitwise AND, since stronger focus policies include the tab bit.
            QVERIFY(link->focusPolicy() & Qt::TabFocus);
        }
    }

    void fontsAndColours_data()
    {
        QTest::addColumn<qreal>("points");
        QTest::addColumn<bool>("bold");
        QTest::addColumn<bool>("underline");
        QTest::addColumn<bool>("red");
        QTest::newRow("fraTarot") << 9.0 << true << false << true;
        QTest::newRow("Frame3") << 9.0 << true << false << true;
        QTest::newRow("lblCardName") << 9.0 << true << false << true;
        QTest::newRow("Label1") << 9.0 << true << false << true;
        QTest::newRow("lblCardDesc") << 8.25 << false << false << true;
        QTest::newRow("Label60") << 8.25 << false << false << true;
        QTest::newRow("Label5") << 8.25 << false << true << true;
        QTest::newRow("optRun") << 8.25 << false << false << true;
        QTest::newRow("chkSysTray") << 8.25 << false << false << true;
        QTest::newRow("cboHour") << 8.25 << false << false << false;
        QTest::newRow("cmdExit") << 9.0 << true << false << false;
        QTest::newRow("cmdCalculateMoonPhase") << 9.0 << true << false << false;
    }
    void fontsAndColours()
    {
        QFETCH(qreal, points);
        QFETCH(bool, bold);
        QFETCH(bool, underline);
        QFETCH(bool, red);
        QWidget *control = widget(QString::fromLatin1(QTest::currentDataTag()));
        const QFont font = control->font();
        // Verdana first, with DejaVu Sans somewhere in the family list as a fallback.
        QVERIFY(font.families().startsWith(QStringLiteral("Verdana")));
        QVERIFY(font.families().contains(QStringLiteral("DejaVu Sans")));
        QCOMPARE(font.pointSizeF(), points);
        QCOMPARE(font.bold(), bold);
        QCOMPARE(font.underline(), underline);
        // Lists and buttons draw their text in the button text colour, the rest in the window text colour.
        const bool list = qobject_cast<QComboBox *>(control) || qobject_cast<QPushButton *>(control);
        const QColor text =
            control->palette().color(QPalette::Active, list ? QPalette::ButtonText : QPalette::WindowText);
        QCOMPARE(text, red ? QColor(255, 0, 0) : QColor(0, 0, 0));
        if (auto *button = qobject_cast<QPushButton *>(control))
            QCOMPARE(button->palette().color(QPalette::Button), QColor(255, 255, 255));
    }

    void menus_data()
    {
        // Each item is "objectName:caption"; separators have an empty caption after the colon.
        QTest::addColumn<QStringList>("items"); // objectName:caption, in order
        QTest::newRow("mnuFile") << QStringList{"mnuCalculateMoonPhase:&Show Augurix",
                                                "mnuSep1:", "mnuExit:E&xit"};
        QTest::newRow("mnuTools") << QStringList{"mnuSettings:&Settings",
                                                 "mnuHistory:&History",
                                                 "mnuCopyCard:&Copy Card",
                                                 "mnuNotify:&Notify at Display Time",
                                                 "mnuCatchUp:Catch &Up Missed Draws",
                                                 "mnuReversed:&Reversed Cards",
                                                 "mnuDeck:&Deck"};
        QTest::newRow("mnuHelp") << QStringList{"mnuOnline:&Online Help",
                                                "mnuVisit:&Visit Us Online",
                                                "mnuHelp1:",
                                                "mnuUpdate:Check for Software &Update",
                                                "mnuHelp2:",
                                                "mnuAbout:&About Software"};
        QTest::newRow("mnuPopUp") << QStringList{"mnuPop:Show", "mnuExit1:Exit"};
    }
    void menus()
    {
        QFETCH(QStringList, items);
        auto *menu = rig->window->findChild<QMenu *>(QString::fromLatin1(QTest::currentDataTag()));
        QVERIFY(menu);
        QStringList actual;
        // Order matters: the list is compared item by item.
        for (QAction *action : menu->actions())
            actual << action->objectName() + QLatin1Char(':') +
                          (action->isSeparator() ? QString() : action->text());
        QCOMPARE(actual, items);
    }

    void menuBar()
    {
        QStringList titles;
        for (QAction *action : rig->window->menuBar()->actions())
            titles << action->text();
        // The tray's menu never shows in the bar; Donate acts without a submenu.
        QCOMPARE(titles, (QStringList{"&File", "&Tools", "&Help", "&Donate"}));
        // Donate is a plain action: found by name and carrying no menu.
        QAction *donate = rig->window->findChild<QAction *>("mnuDonate");
        QVERIFY(donate && !donate->menu());
    }
};

QTEST_MAIN(MainWindowLayoutTest)
#include "MainWindowLayoutTest.moc"
