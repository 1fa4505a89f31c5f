/*
 * Tests the application's start-up, later starts and shutdown against fake platform services. Each
 * case builds a Rig, which wires the fakes into a Platform and creates the Application over it.
 * The instance guard, random source, dialogs and running-copy fakes all append to one shared
 * StepLog, so a case can compare the exact order of outside steps. Cases drive start(), closes,
 * session ends and menu triggers, then check dialogs, windows, seeds, browser opens and settings
 * reads and writes. Between cases, cleanup hides every visible top-level window and flushes
 * deferred deletes.
 */
#include "BuildOptionsReminderOff.h"
#include "EndsProgram.h"
#include "core/cards/ClockSeed.h"
#include "core/links/Links.h"
#include "core/settings/SettingsStore.h"
#include "platform/Platform.h"
#include "platform/fake/FakeAutostartEntry.h"
#include "platform/fake/FakeBrowser.h"
#include "platform/fake/FakeClock.h"
#include "platform/fake/FakeDialogs.h"
#include "platform/fake/FakeInstanceGuard.h"
#include "platform/fake/FakeRandom.h"
#include "platform/fake/FakeRunningCopy.h"
#include "platform/fake/FakeSettingsBackend.h"
#include "platform/fake/FakeTrayIcon.h"
#include "platform/fake/FakeWindowSystem.h"
#include "widgets/app/Application.h"
#include "widgets/app/SupportScreen.h"
#include "widgets/controls/LinkLabel.h"
#include "widgets/window/MainWindow.h"

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QPushButton>
#include <QTimer>
#include <QtTest>

#include <functional>

using namespace augurix;

namespace {

// Fixed start time for every Rig's clock; reminderDue and the seed checks derive their expected
// values from it.
const QDateTime kNow(QDate(2026, 12, 13), QTime(10, 20, 30, 400));

// Writes each outside step into one shared log, so the order of steps shows.
struct StepLog {
    // Holds entries in the order they were appended, which is what the order checks compare
    // against.
    QStringList steps;
};

// Logs each check for another instance as "instance test" and answers with running; running starts
// false, so start goes ahead unless a case sets it.
class LoggingGuard final : public InstanceGuard {
public:
    explicit LoggingGuard(StepLog &log) : m_log(log) {}
    bool anotherIsRunning() override
    {
        m_log.steps.append(QStringLiteral("instance test"));
        return running;
    }
    bool running = false;

private:
    StepLog &m_log;
};

// Logs every seed and every draw; next always returns 0.25, so each card drawn in these tests is
// fixed and predictable.
class LoggingRandom final : public RandomSource {
public:
    explicit LoggingRandom(StepLog &log) : m_log(log) {}
    void seed(quint64 value) override
    {
        seeds.append(value);
        m_log.steps.append(QStringLiteral("seed"));
    }
    double next() override
    {
        m_log.steps.append(QStringLiteral("draw"));
        return 0.25;
    }
    // Every value passed to seed, in order, so cases can count seeds and compare them with
    // ClockSeed.
    QList<quint64> seeds;

private:
    StepLog &m_log;
};

// One process: the fakes behind the platform, and the application over them.
struct Rig {
    // Declared first so it exists before random and instance, which keep references to it; members
    // are initialised in declaration order.
    StepLog log;
    FakeClock clock{kNow};
    FakeSettingsBackend settings;
    LoggingRandom random{log};
    FakeAutostartEntry autostart;
    FakeDialogs dialogs;
    FakeBrowser browser;
    LoggingGuard instance{log};
    FakeTrayIcon tray;
    FakeWindowSystem windowSystem;
    FakeRunningCopy otherCopy;
    // Declared after every fake it refers to, for the same ordering reason; the two strings give
    // the program name and path.
    Platform platform{clock,
                      settings,
                      random,
                      autostart,
                      dialogs,
                      browser,
                      instance,
                      &tray,
                      QStringLiteral("KVFreeAugurix"),
                      QStringLiteral("/usr/bin/KVFreeAugurix"),
                      {},
                      &windowSystem,
                      nullptr,
                      nullptr,
                      &otherCopy};
    // Destroyed before the platform and the fakes, since members are destroyed in reverse order;
    // the unique_ptr also lets a case end the application early with reset.
    std::unique_ptr<Application> app;

    // updateReminder goes straight to Application. The callbacks are set after construction and
    // log "question" or "message" from the question flag of the last shown dialog, plus "listen"
    // and "ask the running copy" from the running-copy fake.
    explicit Rig(bool updateReminder = true) : app(std::make_unique<Application>(platform, updateReminder))
    {
        dialogs.onShow = [this] {
            log.steps.append(dialogs.shown.last().question ? QStringLiteral("question")
                                                           : QStringLiteral("message"));
        };
        otherCopy.onListen = [this] { log.steps.append(QStringLiteral("listen")); };
        otherCopy.onAsk = [this] { log.steps.append(QStringLiteral("ask the running copy")); };
    }
    // Stores a reminder date 30 days before kNow, so 2026-11-13, with both key and value scrambled
    // as the settings store keeps them; stepsRunInOrder shows that a start then asks its question.
    void reminderDue()
    {
        settings.entries.insert(SettingsStore::ScrambleText(QStringLiteral("Duration")),
                                SettingsStore::ScrambleText(kNow.date().addDays(-30).toString(Qt::ISODate)));
    }
};

// Top-level widgets that are currently visible, in the order QApplication lists them.
QList<QWidget *> visibleWindows()
{
    QList<QWidget *> windows;
    for (QWidget *widget : QApplication::topLevelWidgets()) {
        if (widget->isVisible())
            windows.append(widget);
    }
    return windows;
}

} // namespace

class StartupTest : public QObject {
    Q_OBJECT

private slots:
    // Qt Test runs this after each test function.
    void cleanup()
    {
        // Nothing of one case may show in the next.
        for (QWidget *window : visibleWindows())
            window->hide();
        // Destroys widgets queued with deleteLater, so they are gone before the next case starts.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // Replaces the Rig's onShow so the question is still logged and the case also records whether
    // the main window existed when it was asked.
    void stepsRunInOrder()
    {
        Rig rig;
        rig.reminderDue();
        bool windowAtQuestion = true;
        rig.dialogs.onShow = [&] {
            rig.log.steps.append(QStringLiteral("question"));
            windowAtQuestion = rig.app->mainWindow() != nullptr;
        };

        QVERIFY(rig.app->start());

        // The first start draws its first card in the window's load, after the seed.
        QCOMPARE(rig.log.steps, (QStringList{"instance test", "listen", "question", "seed", "draw"}));
        // The question was asked before the main window was created.
        QVERIFY(!windowAtQuestion);
        // Exactly one seed, taken from the clock at start.
        QCOMPARE(rig.random.seeds, QList<quint64>{ClockSeed(kNow)});
        QVERIFY(rig.app->mainWindow());
        QVERIFY(rig.app->mainWindow()->isVisible());
        // The window's load checks the reminder again; it has nothing left to ask.
        QCOMPARE(rig.dialogs.shown.size(), 1);
    }

    void seedComesFromTheTimeOfDay()
    {
        Rig first;
        QVERIFY(first.app->start());
        // Ends the first application before the second one starts.
        first.app.reset();
        Rig later;
        later.clock.set(kNow.addMSecs(1));
        QVERIFY(later.app->start());
        QCOMPARE(first.random.seeds.size(), 1);
        QCOMPARE(later.random.seeds.size(), 1);
        QVERIFY(first.random.seeds.first() != later.random.seeds.first());
        // The low 32 bits of the seed hold milliseconds since midnight: 10:20:30.400 is 37,230,400
        // ms, so the later start gives 37,230,401.
        QCOMPARE(later.random.seeds.first() & 0xffffffffu, quint64(kNow.time().msecsSinceStartOfDay() + 1));
    }

    void firstStartShowsNoMessage()
    {
        Rig rig;
        QVERIFY(rig.app->start());
        QVERIFY(rig.dialogs.shown.isEmpty());
        QCOMPARE(visibleWindows(), QList<QWidget *>{rig.app->mainWindow()});
    }

    // With another copy running, start must end the program after its message.
    void secondCopyGivesWay()
    {
        Rig rig;
        rig.instance.running = true;
        rig.reminderDue();
        // Starts true, so the check below passes only if start actually returned false.
        bool started = true;
        QVERIFY(endsProgram([&] { started = rig.app->start(); }));
        QVERIFY(!started);
        QCOMPARE(rig.dialogs.shown.size(), 1);
        const FakeDialogs::Shown &shown = rig.dialogs.shown.first();
        QCOMPARE(shown.title, QStringLiteral("KV Free Augurix"));
        QCOMPARE(shown.text, QStringLiteral("Application is already running"));
        QCOMPARE(shown.icon, Dialogs::Icon::Information);
        QVERIFY(!shown.question);
        // After OK the running copy is asked to show its window; nothing else of the
        // start-up runs: no reminder, no seed, no window, no listening.
        QCOMPARE(rig.log.steps, (QStringList{"instance test", "message", "ask the running copy"}));
        // The running copy's settings are not even read.
        QCOMPARE(rig.settings.reads, 0);
        // Nothing is written either.
        QVERIFY(rig.settings.writes.isEmpty());
        QVERIFY(!rig.app->mainWindow());
        QVERIFY(visibleWindows().isEmpty());
    }

    // The copy that runs listens from the moment it holds the lock, and a later start
    // brings its window up as the tray icon's Show does, wherever the window was.
    void laterStartBringsTheWindowForward_data()
    {
        // token is passed to laterStart and must be the first activation token the window system
        // records; an empty string stands for no token.
        QTest::addColumn<QString>("where");
        QTest::addColumn<QString>("token");
        QTest::newRow("in the tray") << "tray" << QString();
        QTest::newRow("in the tray, Wayland token") << "tray" << QStringLiteral("token-1");
        QTest::newRow("minimised, no tray") << "minimised" << QString();
        QTest::newRow("on the screen") << "shown" << QString();
        QTest::newRow("update question still open") << "question" << QString();
    }
    void laterStartBringsTheWindowForward()
    {
        QFETCH(QString, where);
        QFETCH(QString, token);
        Rig rig;
        // In this row the later start arrives from inside the reminder question, before the main
        // window exists.
        if (where == QLatin1String("question")) {
            rig.reminderDue();
            rig.dialogs.onShow = [&] { rig.otherCopy.laterStart(token); };
        }
        if (where == QLatin1String("minimised"))
            rig.tray.available = false;
        QVERIFY(rig.app->start());
        // Listening begins right after the instance test, before any question or seed.
        QCOMPARE(rig.log.steps.mid(0, 2), (QStringList{"instance test", "listen"}));
        MainWindow *window = rig.app->mainWindow();
        if (where == QLatin1String("tray") || where == QLatin1String("minimised")) {
            window->AddTrayIcon(); // as the title bar's close: to the tray, or minimised without one
            QVERIFY(!window->isVisible() || window->isMinimized());
        }
        if (where != QLatin1String("question"))
            rig.otherCopy.laterStart(token);
        QVERIFY(window->isVisible());
        QVERIFY(!window->isMinimized());
        // Once the window is shown again, the tray icon is removed.
        QVERIFY(!rig.tray.present);
        QCOMPARE(rig.windowSystem.tokens.value(0), token);
        // This copy handles the later start itself; asks counts only requests to another copy and
        // must stay at zero.
        QCOMPARE(rig.otherCopy.asks, 0);
    }

    // Once the program is ending, a later start brings the support screen up instead.
    void laterStartWhileEnding()
    {
        // Puts the support screen behind another active window, so the later start has to activate
        // it.
        Rig rig;
        QVERIFY(rig.app->start());
        rig.app->mainWindow()->requestClose(MainWindow::CloseReason::Program);
        SupportScreen *support = rig.app->supportScreen();
        QVERIFY(support);
        support->hide();
        QWidget other;
        other.show();
        other.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&other));
        support->show();
        other.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&other));
        rig.otherCopy.laterStart();
        QVERIFY(QTest::qWaitForWindowActive(support));
    }

    // The question comes before the main window exists; the display moment it held up
    // runs as soon as the window is up, and only once.
    void theQuestionAtStartOpenAcrossTheDisplayTime()
    {
        // The stored display time is 07:00:00 with card 5 and today's date. The clock reads
        // 06:59:50 at start, and the question moves it to 07:00:15, so the display moment passes
        // while the question is open.
        Rig rig;
        rig.reminderDue();
        const QDate today = kNow.date();
        // These keys are stored in plain text; only the reminder entry is scrambled.
        for (const auto &[key, value] :
             {std::pair{"Hour", "7"}, {"Minute", "0"}, {"Second", "0"}, {"Card", "5"}})
            rig.settings.entries.insert(QLatin1String(key), QLatin1String(value));
        rig.settings.entries.insert(QStringLiteral("Date"), today.toString(Qt::ISODate));
        rig.clock.set(QDateTime(today, QTime(6, 59, 50)));
        rig.dialogs.onShow = [&] {
            rig.log.steps.append(QStringLiteral("question"));
            rig.clock.set(QDateTime(today, QTime(7, 0, 15)));
        };
        QVERIFY(rig.app->start());
        QCOMPARE(rig.dialogs.shown.size(), 1);
        QCOMPARE(rig.settings.entries.value(QStringLiteral("Date")), today.addDays(1).toString(Qt::ISODate));
        QCOMPARE(rig.settings.entries.value(QStringLiteral("Card")), QStringLiteral("19")); // 0.25 x 78
        QVERIFY(rig.app->mainWindow()->isVisible());
        // The load's draw as at every start, then the moment's.
        QCOMPARE(rig.log.steps, (QStringList{"instance test", "listen", "question", "seed", "draw", "draw"}));
    }

    // Even when the store refuses every write, start opens the window and shows no dialog.
    void storeThatRefusesWritesStillStarts()
    {
        Rig rig;
        rig.settings.failWrites = true;
        QVERIFY(rig.app->start());
        QVERIFY(rig.dialogs.shown.isEmpty());
        QVERIFY(rig.app->mainWindow()->isVisible());
    }

    // Writes are cleared so the later check sees only what closing the program writes.
    void exitShowsSupportScreenThenEnds()
    {
        Rig rig;
        QVERIFY(rig.app->start());
        // The QPointer becomes null once the window is deleted.
        QPointer<MainWindow> window = rig.app->mainWindow();
        rig.settings.writes.clear();
        window->requestClose(MainWindow::CloseReason::Program);

        SupportScreen *support = rig.app->supportScreen();
        QVERIFY(support);
        QVERIFY(support->isVisible());
        QVERIFY(!window->isVisible());
        QVERIFY(!rig.settings.writes.isEmpty());
        // Runs the window's pending deferred delete.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!window); // an unloaded window is gone for good

        // Clicking the support screen's close button ends the program.
        QVERIFY(endsProgram([&] { support->findChild<QPushButton *>(QStringLiteral("cmdClose"))->click(); }));
        QVERIFY(visibleWindows().isEmpty());
    }

    // Ending the session saves the settings and ends the program, with no support screen.
    void sessionEndSavesAndEndsWithoutSupportScreen()
    {
        Rig rig;
        QVERIFY(rig.app->start());
        rig.settings.writes.clear();
        QVERIFY(endsProgram([&] { rig.app->endSession(); }));
        QVERIFY(!rig.settings.writes.isEmpty());
        QVERIFY(!rig.app->supportScreen());
        QVERIFY(visibleWindows().isEmpty());
    }

    // The session ends while the reminder question is open; start returns false, the program ends
    // and no window appears.
    void sessionEndDuringTheReminder()
    {
        Rig rig;
        rig.reminderDue();
        rig.dialogs.onShow = [&] { rig.app->endSession(); };
        bool started = true;
        QVERIFY(endsProgram([&] { started = rig.app->start(); }));
        QVERIFY(!started);
        QVERIFY(visibleWindows().isEmpty());
    }

    // Each row gives the object name of a QAction or a LinkLabel, and the address the fake browser
    // must receive for it.
    void mainWindowTriggers_data()
    {
        QTest::addColumn<QString>("trigger");
        QTest::addColumn<QUrl>("address");
        QTest::newRow("mnuOnline") << "mnuOnline" << Links::HelpAddress();
        QTest::newRow("mnuVisit") << "mnuVisit" << Links::HomeAddress();
        QTest::newRow("mnuUpdate") << "mnuUpdate" << Links::DownloadAddress();
        QTest::newRow("mnuDonate") << "mnuDonate" << Links::DonationAddress();
        QTest::newRow("Label19") << "Label19" << Links::CoBrandingAddress();
        QTest::newRow("Label61") << "Label61" << Links::HomeAddress();
    }
    void mainWindowTriggers()
    {
        QFETCH(QString, trigger);
        QFETCH(QUrl, address);
        Rig rig;
        QVERIFY(rig.app->start());
        MainWindow *window = rig.app->mainWindow();
        const QStringList settingsBefore = rig.settings.entries.values();
        // Two clicks check that each click opens the page once more; QList<QUrl>(click, address)
        // holds click copies of the address.
        for (int click = 1; click <= 2; ++click) {
            // Menu entries are QActions; anything not found as an action is clicked as a
            // LinkLabel.
            if (auto *action = window->findChild<QAction *>(trigger))
                action->trigger();
            else
                QTest::mouseClick(window->findChild<LinkLabel *>(trigger), Qt::LeftButton);
            QCOMPARE(rig.browser.opened, QList<QUrl>(click, address));
        }
        // Opening the download page is not the reminder: "Duration" stays as it was.
        QCOMPARE(rig.settings.entries.values(), settingsBefore);
        QVERIFY(rig.dialogs.shown.isEmpty());
    }

    // Triggering mnuAbout runs a modal dialog's event loop. The zero-delay timer fires inside that
    // loop, inspects the active modal widget, clicks its home-page link and presses Escape, so
    // trigger can return.
    void aboutBoxFromTheHelpMenu()
    {
        Rig rig;
        QVERIFY(rig.app->start());
        bool sawModalBox = false;
        QTimer::singleShot(0, [&] {
            auto *about = qobject_cast<QDialog *>(QApplication::activeModalWidget());
            sawModalBox = about && about->objectName() == QLatin1String("frmAbout");
            if (!about)
                return;
            QTest::mouseClick(about->findChild<LinkLabel *>(QStringLiteral("lblHomePage")), Qt::LeftButton);
            QTest::keyClick(about, Qt::Key_Escape);
        });
        rig.app->mainWindow()->findChild<QAction *>(QStringLiteral("mnuAbout"))->trigger();
        // Stays false if no modal dialog was active or its object name was not frmAbout.
        QVERIFY(sawModalBox);
        QCOMPARE(rig.browser.opened, QList<QUrl>{Links::HomeAddress()});
    }

    // The program as built with AUGURIX_UPDATE_REMINDER=OFF (BuildOptionsReminderOff.h is
    // the build's own header generated with that setting): a due reminder asks nothing and
    // leaves its date alone, and the Help menu still opens the download page.
    void buildWithoutReminderNeverAsks()
    {
        // Stops compilation if the included header was generated with the reminder switched on.
        static_assert(!build::kUpdateReminder);
        Rig rig(build::kUpdateReminder);
        rig.reminderDue();
        // A copy taken before start, so the reminder entry can be compared afterwards.
        const auto settingsBefore = rig.settings.entries;
        QVERIFY(rig.app->start());
        QVERIFY(rig.dialogs.shown.isEmpty());
        QVERIFY(rig.app->mainWindow()->isVisible());
        const QString reminderKey = SettingsStore::ScrambleText(QStringLiteral("Duration"));
        QCOMPARE(rig.settings.entries.value(reminderKey), settingsBefore.value(reminderKey));
        QVERIFY(rig.browser.opened.isEmpty());

        rig.app->mainWindow()->findChild<QAction *>(QStringLiteral("mnuUpdate"))->trigger();
        QCOMPARE(rig.browser.opened, QList<QUrl>{Links::DownloadAddress()});
        QVERIFY(rig.dialogs.shown.isEmpty());
    }
};

// Creates the QApplication and runs every private slot above as a test.
QTEST_MAIN(StartupTest)
#include "StartupTest.moc"
