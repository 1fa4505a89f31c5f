#include "widgets/app/RunApplication.h"

#include "core/app/AppInfo.h"
#include "core/app/BuildOptions.h"
#include "platform/Platform.h"
#include "platform/linux-widgets/DbusDesktopNotifier.h"
#include "platform/linux-widgets/LocalSocketRunningCopy.h"
#include "platform/linux-widgets/QtDialogs.h"
#include "platform/linux-widgets/QtTrayIcon.h"
#include "platform/linux-widgets/QtWindowSystem.h"
#include "platform/linux/FileCardJournal.h"
#include "platform/linux/IniSettingsBackend.h"
#include "platform/linux/LockFileInstanceGuard.h"
#include "platform/linux/StdRandom.h"
#include "platform/linux/SystemClock.h"
#include "platform/linux/TerminationSignals.h"
#include "platform/linux/XdgAutostartEntry.h"
#include "platform/linux/XdgBrowser.h"
#include "widgets/app/Application.h"
#include "widgets/app/WindowSystemGuard.h"
#include "widgets/controls/ProgramIcon.h"

#include <QApplication>
#include <QFileInfo>
#include <QSessionManager>

namespace augurix {

namespace {

// The desktop's own services, alive for the whole run.
struct DesktopServices {
    DesktopServices(const QString &appName, const QString &activationToken)
        : settings(appName), autostart(QStringLiteral(AUGURIX_APP_ID)), instance(appName),
          runningCopy(instance, appName, activationToken), journal(appName)
    {
    }

    SystemClock clock;
    IniSettingsBackend settings;
    StdRandom random;
    XdgAutostartEntry autostart;
    QtDialogs dialogs;
    XdgBrowser browser;
    LockFileInstanceGuard instance;
    // After the lock, so it closes its socket while this copy still holds the lock.
    LocalSocketRunningCopy runningCopy;
    QtTrayIcon tray;
    QtWindowSystem windowSystem;
    FileCardJournal journal;
    DbusDesktopNotifier notifier;
};

// The command line without the program itself, as the main window reads it ("/STARTUP").
// The program's own options were dealt with before Qt started, and QApplication has
// taken out Qt's.
QStringList WindowArguments(const QStringList &arguments)
{
    return arguments.mid(1);
}

} // namespace

int RunApplication(int &argc, char **argv)
{
    // Read before Qt starts: its X11 backend takes the startup id out of the environment.
    const QString activationToken = LocalSocketRunningCopy::ActivationTokenFromEnvironment();
    WindowSystemGuard windowSystemGuard;
    QApplication qtApp(argc, argv);
    windowSystemGuard.release();
    // Lets the desktop match the windows to the menu entry and its icon.
    QGuiApplication::setDesktopFileName(QStringLiteral(AUGURIX_APP_ID));
    // Only UnloadAllForms ends the program; a main window hidden in the tray keeps it running.
    QApplication::setQuitOnLastWindowClosed(false);
    QApplication::setWindowIcon(ProgramIcon());

    const QString programPath = QApplication::applicationFilePath();
    const QString appName = QFileInfo(programPath).completeBaseName();
    DesktopServices services(appName, activationToken);
    Platform platform{services.clock,
                      services.settings,
                      services.random,
                      services.autostart,
                      services.dialogs,
                      services.browser,
                      services.instance,
                      &services.tray,
                      appName,
                      programPath,
                      WindowArguments(QApplication::arguments()),
                      &services.windowSystem,
                      &services.journal,
                      &services.notifier,
                      &services.runningCopy};

    Application app(platform, build::kUpdateReminder);
    TerminationSignals termination;
    QObject::connect(&termination, &TerminationSignals::terminationRequested, &app, &Application::endSession);
    QObject::connect(&qtApp, &QGuiApplication::commitDataRequest, &app,
                     [&app](QSessionManager &) { app.endSession(); });

    if (!app.start())
        return 0;
    return QApplication::exec();
}

} // namespace augurix
