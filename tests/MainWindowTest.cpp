/*
 * Drives the main window's behaviour through the fakes WindowRig supplies (settings store, clock,
 * random cards, tray, dialogs, autostart entries, browser, clipboard and window system). It covers
 * what loading writes and shows on a first and a later start, starting from the session into the
 * tray, waiting for a tray host that comes late or never, each way to hide, close or unload, the
 * exit question, how tray mouse messages act, the display-time timer and the links. Before each
 * test function init makes a fresh rig, so fakes are set before load or show. Timers are never
 * waited out: fire emits timeout at once and clock.set moves time. `unloads` records each unloaded
 * signal once connectUnloads has run.
 */
#include "CopyText.h"
#include "WindowRig.h"

#include "core/cards/Catalogue.h"
#include "platform/linux-widgets/QtTrayIcon.h"
#include "platform/linux-widgets/QtWindowSystem.h"
#include "widgets/window/TrayMouse.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QTimer>
#include <QtTest>

using namespace augurix;
using Reason = MainWindow::CloseReason;

// Registers CloseReason with Qt's meta-type system so it can be held in a QVariant.
Q_DECLARE_METATYPE(augurix::MainWindow::CloseReason)

namespace {

// The items of a combo box in list order.
QStringList texts(const QComboBox *list)
{
    QStringList out;
    for (int i = 0; i < list->count(); ++i)
        out << list->itemText(i);
    return out;
}

// Both ends included: numbers(0, 23) gives 24 items.
QStringList numbers(int first, int last)
{
    QStringList out;
    for (int n = first; n <= last; ++n)
        out << QString::number(n);
    return out;
}

// Counts the times the program itself hides a widget (the window system's own hide
// events, such as the one for a minimised window, are spontaneous).
class HideCounter : public QObject {
public:
    // Installs itself on the widget; it has no parent and must not outlive the watched widget.
    explicit HideCounter(QWidget *watched) { watched->installEventFilter(this); }
    bool eventFilter(QObject *, QEvent *event) override
    {
        // Only hides the program itself causes are counted; spontaneous ones from the window
        // system are not.
        if (event->type() == QEvent::Hide && !event->spontaneous())
            ++hides;
        // Returning false lets every event go on to the widget unchanged.
        return false;
    }
    int hides = 0;
};

// Fires a timer's timeout as if its interval had passed.
void fire(QTimer *timer)
{
    QVERIFY(timer);
    // Emitting the signal by name runs its connected slots straight away on this thread, so its
    // effects can be checked on the next line.
    QVERIFY(QMetaObject::invokeMethod(timer, "timeout"));
}

} // namespace

class MainWindowTest : public QObject {
    Q_OBJECT

    std::unique_ptr<WindowRig> rig;
    // One entry per unloaded signal, in order, so a second unload shows up as a second entry.
    QList<Reason> unloads;

    void connectUnloads()
    {
        // Cleared first, and connected with the window as context, so the lambda goes when the
        // window is destroyed.
        unloads.clear();
        QObject::connect(rig->window.get(), &MainWindow::unloaded, rig->window.get(),
                         [this](Reason reason) { unloads << reason; });
    }
    bool settingsInFront() const
    {
        // isHidden reads each panel's own hidden flag, so it answers even while the whole window
        // is hidden.
        return !rig->find<QGroupBox>("fraSettings")->isHidden() &&
               rig->find<QGroupBox>("fraTarot")->isHidden();
    }
    bool cardsInFront() const
    {
        return !rig->find<QGroupBox>("fraTarot")->isHidden() &&
               rig->find<QGroupBox>("fraSettings")->isHidden();
    }
    // A later start whose window is on screen.
    void showLaterStart()
    {
        // Seeded as a later start, so the cards panel is in front after load.
        rig->seedLaterStart(54);
        rig->load();
        // Connected after load, so nothing load does appears in `unloads`.
        connectUnloads();
        rig->window->show();
        QVERIFY(QTest::qWaitForWindowExposed(rig->window.get()));
        // Writes from load and show are dropped; later checks see only what the test's own actions
        // write.
        rig->settings.writes.clear();
    }

    // A start from the session into the tray, while no tray host is up yet.
    MainWindow &startFromTheSessionWithoutATray()
    {
        rig->seedLaterStart(5);
        // Both stored settings and an existing autostart entry are needed, plus the /STARTUP
        // argument, for a start into the tray.
        rig->seed("RunAtSysTray", "True");
        rig->seed("AutorunStartUp", "True");
        rig->autostart.entries.insert("KVFreeAugurix", {WindowRig::kProgram, "/STARTUP"});
        // No tray host yet, so the window has to wait for one instead of adding the icon.
        rig->tray.available = false;
        return rig->load({"/STARTUP"});
    }

private slots:
    void init() { rig = std::make_unique<WindowRig>(); }
    void cleanup() { rig.reset(); }

    void firstStartLoad()
    {
        // The card the first random draw will give.
        rig->random.queueCard(12);
        MainWindow &window = rig->load();

        QVERIFY(!window.startsHidden());
        QVERIFY(settingsInFront());
        // The first-start values come before the card, and the lists, filled before
        // them, take the display time back at the end.
        QCOMPARE(rig->writes(),
                 (QStringList{"Date=" + DateToText(rig->clock.now().date()), "Hour=7", "Minute=0", "Second=0",
                              "Card=12", "CardReversed=False", "Hour=7", "Minute=0", "Second=0"}));
        // A first start writes none of the autostart or tray settings.
        QVERIFY(!rig->has("AutorunStartUp") && !rig->has("SystemTray") && !rig->has("RunAtSysTray"));
        // No dialog of any kind on a first start.
        QVERIFY(rig->dialogs.shown.isEmpty());

        QCOMPARE(rig->find<QComboBox>("cboHour")->currentText(), QStringLiteral("7"));
        QCOMPARE(rig->find<QComboBox>("cboMinute")->currentText(), QStringLiteral("0"));
        QCOMPARE(rig->find<QComboBox>("cboSecond")->currentText(), QStringLiteral("0"));
        // Don't-run is selected, and the tray box stays disabled and unticked.
        QVERIFY(rig->find<QRadioButton>("optDontRun")->isChecked());
        QVERIFY(!rig->find<QCheckBox>("chkSysTray")->isEnabled());
        QVERIFY(!rig->find<QCheckBox>("chkSysTray")->isChecked());
        QCOMPARE(rig->find<QLabel>("lblCardName")->text(), QString::fromUtf8(CardName[12]));
        QCOMPARE(rig->find<QLabel>("lblCardDesc")->text(), QString::fromUtf8(CardDesc[12]));
        QVERIFY(!rig->find<QLabel>("picCard2")->pixmap().isNull());

        // Timer1 ticks every second as a precise timer.
        auto *timer = rig->find<QTimer>("Timer1");
        QVERIFY(timer->isActive());
        QCOMPARE(timer->interval(), 1000);
        QCOMPARE(timer->timerType(), Qt::PreciseTimer);
    }

    void listsAreFilledInOrder()
    {
        rig->load();
        QCOMPARE(texts(rig->find<QComboBox>("cboHour")), numbers(0, 23));
        QCOMPARE(texts(rig->find<QComboBox>("cboMinute")), numbers(0, 59));
        QCOMPARE(texts(rig->find<QComboBox>("cboSecond")), numbers(0, 59));
        QCOMPARE(texts(rig->find<QComboBox>("cboDate")), numbers(1, 31));
        // Years 1901 to 2050.
        QCOMPARE(texts(rig->find<QComboBox>("cboYear")), numbers(1901, 2050));
        QCOMPARE(texts(rig->find<QComboBox>("cboMonth")),
                 (QStringList{"January", "February", "March", "April", "May", "June", "July", "August",
                              "September", "October", "November", "December"}));
        // The date lists stay on their first items.
        QCOMPARE(rig->find<QComboBox>("cboDate")->currentText(), QStringLiteral("1"));
        QCOMPARE(rig->find<QComboBox>("cboMonth")->currentText(), QStringLiteral("January"));
        QCOMPARE(rig->find<QComboBox>("cboYear")->currentText(), QStringLiteral("1901"));
    }

    void laterStartLoad()
    {
        rig->seedLaterStart(77);
        // A card is queued so a draw during load would show; the stored 77 must stay.
        rig->random.queueCard(3);
        MainWindow &window = rig->load();

        QVERIFY(!window.startsHidden());
        QVERIFY(cardsInFront());
        QCOMPARE(rig->entry("Card"), QStringLiteral("77"));
        QCOMPARE(rig->find<QLabel>("lblCardName")->text(), QStringLiteral("Two of Pentacles"));
        // Both card pictures show the same image.
        QCOMPARE(rig->find<QLabel>("picCard")->pixmap().toImage(),
                 rig->find<QLabel>("picCard2")->pixmap().toImage());
        // The drawn 3 never reaches the store: a program killed at that moment would lose the card.
        QCOMPARE(rig->writes(),
                 (QStringList{"Card=77", "CardReversed=False", "Hour=7", "Minute=0", "Second=0"}));
        QVERIFY(rig->dialogs.shown.isEmpty());
    }

    void startFromTheSession_data()
    {
        QTest::addColumn<bool>("entryExists");
        QTest::addColumn<QString>("runAtSysTray");
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<bool>("inTray");
        // The marker is found case-insensitively anywhere in any argument, even inside a longer
        // text; the stored RunAtSysTray must be exactly "True", and the autostart entry must
        // exist.
        QTest::newRow("marker") << true << "True" << QStringList{"/STARTUP"} << true;
        QTest::newRow("lower case") << true << "True" << QStringList{"/startup"} << true;
        QTest::newRow("inside a longer text") << true << "True" << QStringList{"--x/StartUp.now"} << true;
        QTest::newRow("after other arguments") << true << "True" << QStringList{"-a", "/STARTUP"} << true;
        QTest::newRow("box text in lower case") << true << "true" << QStringList{"/STARTUP"} << false;
        QTest::newRow("box unticked") << true << "False" << QStringList{"/STARTUP"} << false;
        QTest::newRow("no entry") << false << "True" << QStringList{"/STARTUP"} << false;
        QTest::newRow("no marker") << true << "True" << QStringList{} << false;
    }
    void startFromTheSession()
    {
        QFETCH(bool, entryExists);
        QFETCH(QString, runAtSysTray);
        QFETCH(QStringList, arguments);
        QFETCH(bool, inTray);
        rig->seedLaterStart(5);
        rig->seed("RunAtSysTray", runAtSysTray);
        rig->seed("AutorunStartUp", "True");
        rig->seed("SystemTray", "True");
        if (entryExists)
            rig->autostart.entries.insert("KVFreeAugurix", {"/old/place/KVFreeAugurix", "/STARTUP"});

        MainWindow &window = rig->load(arguments);
        // startsHidden and the icon follow the same decision.
        QCOMPARE(window.startsHidden(), inTray);
        QCOMPARE(rig->tray.isPresent(), inTray);
        // The window stays unshown in every row, in the tray or not.
        QVERIFY(!window.isVisible());
        // The entry found at start is written again with the program's current place.
        QCOMPARE(rig->autostart.entries.value("KVFreeAugurix"),
                 (QStringList{QString::fromLatin1(WindowRig::kProgram), "/STARTUP"}));
        if (!inTray)
            return;
        const TrayIcon::Record &record = rig->tray.lastRecord;
        // The icon's tip, a non-null icon and mnuPopUp as its menu.
        QCOMPARE(record.tip, QStringLiteral("Recent"));
        QVERIFY(!record.icon.isNull());
        QCOMPARE(rig->tray.menu.data(), rig->find<QMenu>("mnuPopUp"));

        // A log-off while only the icon shows: saved, icon gone, ended without delay.
        connectUnloads();
        rig->settings.writes.clear();
        // A session end while only the icon shows.
        window.requestClose(Reason::SessionEnd);
        QCOMPARE(unloads, QList<Reason>{Reason::SessionEnd});
        QVERIFY(!rig->tray.isPresent());
        // The session end saves autostart and tray as True.
        QVERIFY(rig->writes().contains("AutorunStartUp=True"));
        QVERIFY(rig->writes().contains("SystemTray=True"));
    }

    void lateTrayHost()
    {
        MainWindow &window = startFromTheSessionWithoutATray();
        QVERIFY(window.startsHidden());
        // The icon is not added while no host is up.
        QCOMPARE(rig->tray.addCalls, 0);
        auto *wait = rig->find<QTimer>("trayWait");
        QVERIFY(wait->isActive());
        // The polls together last at most 15 seconds.
        QVERIFY(wait->interval() * MainWindow::kTrayWaitPolls <= 15000);

        // A poll with no host changes nothing; once the host appears, the next poll adds the icon
        // and stops the timer, and the window stays hidden.
        fire(wait);
        QVERIFY(!window.isVisible());
        rig->tray.available = true;
        fire(wait);
        QVERIFY(!wait->isActive());
        QVERIFY(rig->tray.isPresent());
        QVERIFY(!window.isVisible());
    }

    void noTrayHostAtAll()
    {
        MainWindow &window = startFromTheSessionWithoutATray();
        auto *wait = rig->find<QTimer>("trayWait");
        // Bounded by kTrayWaitPolls, and stops early if the wait timer stops itself.
        for (int poll = 0; poll < MainWindow::kTrayWaitPolls && wait->isActive(); ++poll)
            fire(wait);
        QVERIFY(!wait->isActive());
        // Reachable from the task bar instead of lost.
        QVERIFY(window.isVisible());
        // With no host the window is shown minimised, and the icon is never added.
        QVERIFY(window.isMinimized());
        QCOMPARE(rig->tray.addCalls, 0);
    }

    void aTrayHostThatGoesAwayLeavesTheWindowInTheTaskBar()
    {
        showLaterStart();
        // userClose gives false: the close is refused and the window goes to the tray.
        QVERIFY(!rig->userClose());
        QVERIFY(rig->tray.isPresent());
        auto *timer = rig->find<QTimer>("Timer1");
        // A Timer1 tick also checks the tray host: while it is there nothing changes, and once it
        // is gone the window comes back minimised and the icon is dropped.
        fire(timer);
        QVERIFY(!rig->window->isVisible()); // nothing changes while the host is there

        rig->tray.available = false;
        fire(timer);
        QVERIFY(rig->window->isVisible());
        QVERIFY(rig->window->isMinimized());
        QVERIFY(!rig->tray.isPresent());
    }

    void everyWayToTheTrayMinimisesWithoutOne_data()
    {
        QTest::addColumn<QString>("way");
        QTest::newRow("close box") << "close";
        QTest::newRow("Show button") << "cmdCalculateMoonPhase";
        QTest::newRow("Show menu item") << "mnuCalculateMoonPhase";
        QTest::newRow("No to the exit question") << "cmdExit";
    }
    void everyWayToTheTrayMinimisesWithoutOne()
    {
        QFETCH(QString, way);
        showLaterStart();
        rig->tray.available = false;
        // No is the answer given if the exit question comes up.
        rig->dialogs.answers = {false};
        // The close box, a button found by name, or else a menu action by name.
        if (way == QLatin1String("close"))
            QVERIFY(!rig->userClose());
        else if (auto *button = rig->find<QPushButton>(qPrintable(way)))
            button->click();
        else
            rig->find<QAction>(qPrintable(way))->trigger();
        // Without a tray every way ends minimised and still running, never unloaded and never
        // adding an icon.
        QVERIFY(rig->window->isVisible());
        QVERIFY(rig->window->isMinimized());
        QCOMPARE(rig->tray.addCalls, 0);
        QVERIFY(unloads.isEmpty());
    }

    void closeRequest_data()
    {
        QTest::addColumn<QString>("how");
        QTest::addColumn<bool>("ends");
        QTest::addColumn<int>("reason");
        // The `how` column picks a spontaneous close, a user command, or a close for the program
        // or session; `reason` is only used where the window ends.
        QTest::newRow("close box") << "spontaneous" << false << 0;
        QTest::newRow("user command asked for") << "UserCommand" << false << 0;
        QTest::newRow("program") << "Program" << true << int(Reason::Program);
        QTest::newRow("session end") << "SessionEnd" << true << int(Reason::SessionEnd);
    }
    void closeRequest()
    {
        QFETCH(QString, how);
        QFETCH(bool, ends);
        QFETCH(int, reason);
        showLaterStart();
        // Settings is brought to the front first, so the return to the cards panel can be seen.
        rig->find<QAction>("mnuSettings")->trigger();
        QVERIFY(settingsInFront());

        if (how == QLatin1String("spontaneous"))
            QCOMPARE(rig->userClose(), false);
        else if (how == QLatin1String("UserCommand"))
            rig->window->requestClose(Reason::UserCommand);
        else
            rig->window->requestClose(how == QLatin1String("Program") ? Reason::Program : Reason::SessionEnd);

        // Every kind of close hides the window, brings the cards panel back and asks nothing.
        QVERIFY(!rig->window->isVisible());
        QVERIFY(cardsInFront());
        QVERIFY(rig->dialogs.shown.isEmpty());
        if (!ends) {
            // A close that does not end puts the window in the tray: icon shown, nothing saved, no
            // unload, and the timer keeps running.
            QVERIFY(rig->tray.isPresent());
            QVERIFY(rig->writes().isEmpty());
            QVERIFY(unloads.isEmpty());
            QVERIFY(rig->find<QTimer>("Timer1")->isActive());
            return;
        }
        // Saved at the close request and again at the unload, with the same values.
        QCOMPARE(rig->writes(), (QStringList{"AutorunStartUp=False", "SystemTray=False",
                                             "AutorunStartUp=False", "SystemTray=False"}));
        // Ending removes the icon exactly once, unloads once with the given reason and stops
        // Timer1.
        QVERIFY(!rig->tray.isPresent());
        QCOMPARE(rig->tray.removeCalls, 1);
        QCOMPARE(unloads, QList<Reason>{Reason(reason)});
        QVERIFY(!rig->find<QTimer>("Timer1")->isActive());

        // Nothing runs twice once the window is unloaded.
        rig->window->requestClose(Reason::Program);
        QVERIFY(rig->window->close());
        QCOMPARE(unloads.size(), 1);
    }

    void exitQuestion_data()
    {
        QTest::addColumn<QString>("trigger");
        QTest::addColumn<bool>("yes");
        QTest::newRow("button, yes") << "cmdExit" << true;
        QTest::newRow("button, no") << "cmdExit" << false;
        QTest::newRow("menu, yes") << "mnuExit" << true;
        QTest::newRow("menu, no") << "mnuExit" << false;
    }
    void exitQuestion()
    {
        QFETCH(QString, trigger);
        QFETCH(bool, yes);
        showLaterStart();
        rig->find<QAction>("mnuSettings")->trigger();
        // The dialog fake gives this answer to the question.
        rig->dialogs.answers = {yes};
        if (auto *button = rig->find<QPushButton>(qPrintable(trigger)))
            button->click();
        else
            rig->find<QAction>(qPrintable(trigger))->trigger();

        // Exactly one dialog: an exclamation question with this title and text.
        QCOMPARE(rig->dialogs.shown.size(), 1);
        const FakeDialogs::Shown &asked = rig->dialogs.shown.first();
        QVERIFY(asked.question);
        QCOMPARE(asked.title, QStringLiteral("KV Free Augurix"));
        QCOMPARE(asked.text, QStringLiteral("Are You Sure To Quit Augurix ?"));
        QCOMPARE(asked.icon, Dialogs::Icon::Exclamation);

        QVERIFY(!rig->window->isVisible());
        QVERIFY(cardsInFront());
        if (yes) {
            // Yes unloads for the program and removes the icon.
            QCOMPARE(unloads, QList<Reason>{Reason::Program});
            QVERIFY(!rig->tray.isPresent());
        } else {
            // No: the Show action. Saved once, and the program keeps running in the tray.
            QVERIFY(unloads.isEmpty());
            QVERIFY(rig->tray.isPresent());
            // No saves the autostart and tray settings once.
            QCOMPARE(rig->writes(), (QStringList{"AutorunStartUp=False", "SystemTray=False"}));
        }
    }

    void sessionEndDuringTheExitQuestion()
    {
        showLaterStart();
        rig->dialogs.answers = {false};
        // The session ends while the exit question is still open.
        rig->dialogs.onShow = [this] { rig->window->requestClose(Reason::SessionEnd); };
        rig->find<QPushButton>("cmdExit")->click();
        // The answer that comes back from the closed session changes nothing any more.
        QCOMPARE(unloads, QList<Reason>{Reason::SessionEnd});
        // The No that comes back afterwards adds no icon.
        QCOMPARE(rig->tray.addCalls, 0);
        QVERIFY(!rig->window->isVisible());
    }

    void trayMessageTable_data()
    {
        QTest::addColumn<int>("message");
        QTest::addColumn<int>("action");
        // Of the message numbers listed, only 515 and 517 lead to an action, restoring and the
        // context menu; the rest, zero included, do nothing.
        QTest::newRow("left double-click") << 515 << int(TrayAction::Restore);
        QTest::newRow("right button released") << 517 << int(TrayAction::ContextMenu);
        QTest::newRow("left button down") << 513 << int(TrayAction::None);
        QTest::newRow("left button up") << 514 << int(TrayAction::None);
        QTest::newRow("right button down") << 516 << int(TrayAction::None);
        QTest::newRow("right double-click") << 518 << int(TrayAction::None);
        QTest::newRow("mouse move") << 512 << int(TrayAction::None);
        QTest::newRow("middle button") << 519 << int(TrayAction::None);
        QTest::newRow("nothing") << 0 << int(TrayAction::None);
    }
    void trayMessageTable()
    {
        QFETCH(int, message);
        QFETCH(int, action);
        // TrayMouseAction maps a message number to a TrayAction.
        QCOMPARE(int(TrayMouseAction(message)), action);
    }

    void trayActivations_data()
    {
        QTest::addColumn<int>("reason");
        QTest::addColumn<bool>("statusNotifierHost");
        QTest::addColumn<int>("message");
        // MessageFor turns a Qt activation reason into a message number; with a status notifier
        // host a Trigger gives 515 instead of 513, and a middle click or unknown reason gives 0
        // either way.
        QTest::newRow("double-click") << int(QSystemTrayIcon::DoubleClick) << false << 515;
        QTest::newRow("context") << int(QSystemTrayIcon::Context) << false << 517;
        QTest::newRow("single click") << int(QSystemTrayIcon::Trigger) << false << 513;
        QTest::newRow("middle click") << int(QSystemTrayIcon::MiddleClick) << false << 0;
        QTest::newRow("unknown") << int(QSystemTrayIcon::Unknown) << false << 0;
        QTest::newRow("SNI activation") << int(QSystemTrayIcon::Trigger) << true << 515;
        QTest::newRow("SNI context") << int(QSystemTrayIcon::Context) << true << 517;
        QTest::newRow("SNI secondary") << int(QSystemTrayIcon::MiddleClick) << true << 0;
    }
    void trayActivations()
    {
        QFETCH(int, reason);
        QFETCH(bool, statusNotifierHost);
        QFETCH(int, message);
        QCOMPARE(QtTrayIcon::MessageFor(QSystemTrayIcon::ActivationReason(reason), statusNotifierHost),
                 message);
    }

    void iconMessagesReachTheWindow()
    {
        showLaterStart();
        // Refused close: the window is in the tray.
        QVERIFY(!rig->userClose());
        auto *menu = rig->find<QMenu>("mnuPopUp");
        // Show is the tray menu's default item.
        QCOMPARE(menu->defaultAction(), rig->find<QAction>("mnuPop"));

        // These messages leave both the window and the menu hidden.
        for (int ignored : {512, 513, 514, 516, 518})
            rig->tray.click(ignored);
        QVERIFY(!rig->window->isVisible());
        QVERIFY(!menu->isVisible());

        // 517 opens the tray menu but does not show the window; the menu is closed again before
        // the next step.
        rig->tray.click(517);
        QVERIFY(menu->isVisible());
        QVERIFY(!rig->window->isVisible());
        menu->hide();

        // Moved to a corner first, so the centring after restoring can be seen.
        rig->window->move(3, 3);
        rig->tray.click(515);
        // 515 shows the window unminimised, removes the icon and centres its frame within 2 pixels
        // of the screen's available area.
        QVERIFY(rig->window->isVisible());
        QVERIFY(!rig->window->isMinimized());
        QVERIFY(!rig->tray.isPresent());
        const QPoint centre = rig->window->screen()->availableGeometry().center();
        QVERIFY2((rig->window->frameGeometry().center() - centre).manhattanLength() <= 2,
                 qPrintable(QStringLiteral("centre %1,%2")
                                .arg(rig->window->frameGeometry().center().x())
                                .arg(rig->window->frameGeometry().center().y())));
    }

    void trayMenu()
    {
        showLaterStart();
        QVERIFY(!rig->userClose());
        // Show from the tray menu shows the window and removes the icon.
        rig->find<QAction>("mnuPop")->trigger();
        QVERIFY(rig->window->isVisible());
        QVERIFY(!rig->tray.isPresent());

        QVERIFY(!rig->userClose());
        // Exit from the tray menu ends without the question, for the program.
        rig->find<QAction>("mnuExit1")->trigger();
        QVERIFY(rig->dialogs.shown.isEmpty());
        QCOMPARE(unloads, QList<Reason>{Reason::Program});
        QVERIFY(!rig->tray.isPresent());
    }

    // Where the window system cannot restore a minimised window (Wayland), the display
    // moment maps the window anew unless it is the active one; on X11 it is restored in
    // place, and a hidden window is shown on either.
    void displayTimeBringsTheWindowUp_data()
    {
        QTest::addColumn<bool>("restores");
        QTest::addColumn<bool>("tray");
        QTest::addColumn<QString>("from");
        QTest::addColumn<bool>("mappedAnew");
        QTest::newRow("X11, hidden in the tray") << true << true << "close" << false;
        QTest::newRow("X11, minimised without a tray") << true << false << "close" << false;
        QTest::newRow("X11, behind another window") << true << true << "behind" << false;
        QTest::newRow("X11, already in front") << true << true << "front" << false;
        QTest::newRow("Wayland, hidden in the tray") << false << true << "close" << false;
        QTest::newRow("Wayland, minimised without a tray") << false << false << "close" << true;
        QTest::newRow("Wayland, Show Augurix without a tray") << false << false << "Show" << true;
        QTest::newRow("Wayland, behind another window") << false << true << "behind" << true;
        QTest::newRow("Wayland, already in front") << false << true << "front" << false;
    }
    void displayTimeBringsTheWindowUp()
    {
        QFETCH(bool, restores);
        QFETCH(bool, tray);
        QFETCH(QString, from);
        QFETCH(bool, mappedAnew);
        // restores tells the fake window system whether a minimised window can be restored in
        // place.
        rig->windowSystem.restores = restores;
        rig->tray.available = tray;
        // One second before the 7:00:00 display time, so loading draws nothing new yet.
        rig->clock.set(QDateTime(rig->clock.now().date(), QTime(6, 59, 59)));
        showLaterStart();
        // The card for the display moment.
        rig->random.queueCard(40);
        // Another top-level window for the "behind" case.
        QWidget other;
        if (from == QLatin1String("close")) {
            QVERIFY(!rig->userClose());
        } else if (from == QLatin1String("Show")) {
            rig->find<QAction>("mnuCalculateMoonPhase")->trigger();
        } else if (from == QLatin1String("behind")) {
            other.show();
            other.activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(&other));
        } else {
            rig->window->activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(rig->window.get()));
        }
        // "close" and "Show" put the window away: minimised in every case, and hidden only when a
        // tray takes it.
        const bool putAway = from == QLatin1String("close") || from == QLatin1String("Show");
        QCOMPARE(rig->window->isVisible(), !putAway || !tray);
        QCOMPARE(rig->window->isMinimized(), putAway);
        // For the two on-screen cases the window is active only in "front".
        if (!putAway)
            QCOMPARE(rig->window->isActiveWindow(), from == QLatin1String("front"));
        const bool iconBefore = rig->tray.isPresent();
        // The icon shows only when the window was put away with a tray.
        QCOMPARE(iconBefore, putAway && tray);
        rig->window->move(40, 30);
        // The position is read back after the move, in case the window system places it
        // differently.
        const QPoint where = rig->window->pos();

        // Counting starts only now, so hides from the setup above are not counted.
        HideCounter counter(rig->window.get());
        // The clock reaches 7:00:00 and one tick runs the display moment.
        rig->clock.set(QDateTime(rig->clock.now().date(), QTime(7, 0, 0)));
        fire(rig->find<QTimer>("Timer1"));

        QVERIFY(rig->window->isVisible());
        QVERIFY(!rig->window->isMinimized());
        // One program-made hide means the window was unmapped and shown again.
        QCOMPARE(counter.hides, mappedAnew ? 1 : 0);
        // The display moment neither adds nor removes the icon.
        QCOMPARE(rig->tray.isPresent(), iconBefore);
        QCOMPARE(rig->find<QLabel>("lblCardName")->text(), QString::fromUtf8(CardName[40]));
        QVERIFY(cardsInFront());
        // The program never moves the window; on X11 nothing else does either.
        if (restores)
            QCOMPARE(rig->window->pos(), where);
    }

    void windowSystemByPlatform_data()
    {
        QTest::addColumn<QString>("platform");
        QTest::addColumn<bool>("restores");
        QTest::newRow("X11") << "xcb" << true;
        QTest::newRow("Wayland") << "wayland" << false;
        QTest::newRow("Wayland with EGL") << "wayland-egl" << false;
        QTest::newRow("offscreen") << "offscreen" << true;
    }
    void windowSystemByPlatform()
    {
        QFETCH(QString, platform);
        QFETCH(bool, restores);
        // RestoresMinimised decides by platform name: xcb and offscreen restore, both Wayland
        // names do not.
        QCOMPARE(QtWindowSystem::RestoresMinimised(platform), restores);
    }

    void settingsMenuSwitchesPanelsOnly()
    {
        showLaterStart();
        // The Settings menu only changes the panel: nothing is saved and the window stays up.
        rig->find<QAction>("mnuSettings")->trigger();
        QVERIFY(settingsInFront());
        QVERIFY(rig->writes().isEmpty());
        QVERIFY(rig->window->isVisible());
    }

    void linksOpenTheirPages_data()
    {
        QTest::addColumn<QString>("trigger");
        QTest::addColumn<QUrl>("page");
        // Four menu actions and both link labels, each with the page it opens.
        QTest::newRow("Online Help") << "mnuOnline" << Links::HelpAddress();
        QTest::newRow("Visit Us Online") << "mnuVisit" << Links::HomeAddress();
        QTest::newRow("Check for Software Update") << "mnuUpdate" << Links::DownloadAddress();
        QTest::newRow("Donate") << "mnuDonate" << Links::DonationAddress();
        QTest::newRow("promotion label") << "Label61" << Links::HomeAddress();
        QTest::newRow("co-branding label") << "Label19" << Links::CoBrandingAddress();
    }
    void cardTextCanBeCopied_data()
    {
        QTest::addColumn<QString>("label");
        QTest::newRow("name") << "lblCardName";
        QTest::newRow("reading") << "lblCardDesc";
    }
    void cardTextCanBeCopied()
    {
        QFETCH(QString, label);
        // The later start holds card 54, so the labels show its name and reading.
        showLaterStart();
        auto *shown = rig->find<QLabel>(qPrintable(label));
        QCOMPARE(shown->textInteractionFlags(), Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
        // Reached by a click, not by Tab: the tab order stays as it was.
        QCOMPARE(shown->focusPolicy(), Qt::ClickFocus);
        const QString text = label == QLatin1String("lblCardName") ? QString::fromUtf8(CardName[54])
                                                                   : QString::fromUtf8(CardDesc[54]);
        QCOMPARE(shown->text(), text);
        // Ctrl+C is also Copy Card: over a selection it copies the selected text alone,
        // through the program's clipboard.
        const auto copied = [&] { return rig->clipboard.held ? rig->clipboard.held->text() : QString(); };
        test::CopiedByTripleClick(shown);
        QCOMPARE(copied(), text);
        // Emptied between the two ways, so the keyboard copy cannot pass on the mouse copy's
        // result.
        rig->clipboard.held.reset();
        test::CopiedByKeyboard(shown);
        QCOMPARE(copied(), text);
    }

    void linksOpenTheirPages()
    {
        QFETCH(QString, trigger);
        QFETCH(QUrl, page);
        showLaterStart();
        // Only the label names find a QLabel; the action names take the other branch.
        if (auto *label = rig->find<QLabel>(qPrintable(trigger))) {
            QTest::mouseClick(label, Qt::LeftButton);
            QCOMPARE(rig->browser.opened, QList<QUrl>{page});
            // Reachable from the keyboard as well.
            label->setFocus();
            // Return on the focused label opens the page a second time.
            QTest::keyClick(label, Qt::Key_Return);
            QCOMPARE(rig->browser.opened, (QList<QUrl>{page, page}));
        } else {
            rig->find<QAction>(qPrintable(trigger))->trigger();
            QCOMPARE(rig->browser.opened, QList<QUrl>{page});
        }
        // Opening a page leaves the window shown.
        QVERIFY(rig->window->isVisible());
    }
};

QTEST_MAIN(MainWindowTest)
#include "MainWindowTest.moc"
