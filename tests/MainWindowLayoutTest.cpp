#include "WindowRig.h"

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

class MainWindowLayoutTest : public QObject {
    Q_OBJECT

    std::unique_ptr<WindowRig> rig;

    QWidget *widget(const QString &name) const { return rig->window->findChild<QWidget *>(name); }

private slots:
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
        QCOMPARE(client->size(), QSize(451, 423));
        QCOMPARE(client->palette().color(QPalette::Window), QColor(255, 255, 255));
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        // Fixed size: the client area under the menu bar, and nothing to resize.
        QCOMPARE(window.minimumSize(), window.maximumSize());
        QCOMPARE(window.height(), window.menuBar()->height() + 423);
        QCOMPARE(window.width(), 451);
    }

    void controls_data()
    {
        QTest::addColumn<QString>("parent");
        QTest::addColumn<QRect>("rect");
        QTest::addColumn<bool>("sizesToText");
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
        row("Frame5", "frmMainClient", -3, 368, 467, 73);
        row("Label60", "Frame5", 8, 16, 393, 29);
        row("Label19", "Frame5", 8, 40, 263, 13, true);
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
        QCOMPARE(control->parentWidget()->objectName(), parent);
        if (sizesToText) {
            QCOMPARE(control->pos(), rect.topLeft());
            QCOMPARE(control->width(), control->sizeHint().width());
        } else {
            QCOMPARE(control->geometry(), rect);
        }
    }

    void hiddenControlsLieBelowTheClientAreaOutOfTabReach()
    {
        for (const char *name :
             {"cboDate", "cboMonth", "cboYear", "Frame6", "optDisplayOption1", "picHook"}) {
            QWidget *control = widget(QLatin1String(name));
            QVERIFY2(control->mapTo(widget("frmMainClient"), QPoint(0, 0)).y() >= 423, name);
            QVERIFY2(control->focusPolicy() == Qt::NoFocus, name);
        }
        QVERIFY(rig->window->findChild<QObject *>("IMG"));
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
        if (auto *box = qobject_cast<QGroupBox *>(control))
            QCOMPARE(box->title(), caption);
        else if (auto *label = qobject_cast<QLabel *>(control))
            QCOMPARE(label->text(), caption);
        else
            QCOMPARE(qobject_cast<QAbstractButton *>(control)->text(), caption);
    }

    void labelsShowPlainText()
    {
        for (QLabel *label : rig->window->findChildren<QLabel *>())
            QVERIFY2(label->textFormat() == Qt::PlainText || label->text().isEmpty(),
                     qPrintable(label->objectName()));
    }

    void linkLabels()
    {
        auto *promotion = rig->find<LinkLabel>("Label61");
        QVERIFY(promotion->text().contains(Links::HomeAddress().host()));
        QVERIFY(promotion->alignment().testFlag(Qt::AlignHCenter));
        // One line within its width.
        QVERIFY(promotion->fontMetrics().horizontalAdvance(promotion->text()) <= promotion->width());
        for (const char *name : {"Label61", "Label19"}) {
            auto *link = rig->find<LinkLabel>(name);
            QCOMPARE(link->cursor().shape(), Qt::PointingHandCursor);
            QVERIFY(link->font().bold() && link->font().underline());
            QCOMPARE(link->font().pointSizeF(), 8.25);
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
        QTest::addColumn<QStringList>("items"); // objectName:caption, in order
        QTest::newRow("mnuFile") << QStringList{"mnuCalculateMoonPhase:&Show Augurix",
                                                "mnuSep1:", "mnuExit:E&xit"};
        QTest::newRow("mnuTools") << QStringList{"mnuSettings:&Settings", "mnuHistory:&History",
                                                 "mnuNotify:&Notify at Display Time"};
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
        QAction *donate = rig->window->findChild<QAction *>("mnuDonate");
        QVERIFY(donate && !donate->menu());
    }
};

QTEST_MAIN(MainWindowLayoutTest)
#include "MainWindowLayoutTest.moc"
