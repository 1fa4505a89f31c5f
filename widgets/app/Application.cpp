#include "widgets/app/Application.h"

#include "core/app/AppInfo.h"
#include "core/cards/ClockSeed.h"
#include "platform/Clock.h"
#include "platform/Dialogs.h"
#include "platform/InstanceGuard.h"
#include "platform/Platform.h"
#include "platform/RandomSource.h"
#include "platform/RunningCopy.h"
#include "platform/WindowSystem.h"
#include "widgets/app/SupportScreen.h"
#include "widgets/app/UnloadAllForms.h"

#include <QTimer>

#include <exception>
#include <utility>

namespace augurix {

namespace {

// A failing step gives up at the failing action; the next step still runs.
template <typename Step> void runStep(const char *name, Step &&step)
{
    try {
        std::forward<Step>(step)();
    } catch (const std::exception &error) {
        qWarning(AUGURIX_TITLE ": start-up step \"%s\" failed: %s", name, error.what());
    }
}

} // namespace

Application::Application(Platform &platform, bool updateReminder, QObject *parent)
    : QObject(parent), m_platform(platform), m_store(platform.settings), m_links(platform.browser),
      m_reminder(m_store, platform.clock, platform.dialogs, m_links, updateReminder)
{
}

Application::~Application()
{
    delete m_support;
    delete m_window;
}

bool Application::start()
{
    bool anotherRuns = false;
    runStep("single instance", [&] { anotherRuns = m_platform.instance.anotherIsRunning(); });
    if (anotherRuns) {
        m_platform.dialogs.message(QString::fromLatin1(kTitle),
                                   QStringLiteral("Application is already running"),
                                   Dialogs::Icon::Information);
        // Then the running copy shows its window, which is what the user started us for.
        if (m_platform.runningCopy)
            runStep("bring the running copy forward", [&] { m_platform.runningCopy->askToShow(); });
        UnloadAllForms();
        return false;
    }
    if (m_platform.runningCopy) {
        connect(m_platform.runningCopy, &RunningCopy::showRequested, this, &Application::showForLaterStart);
        runStep("listen for later starts", [&] { m_platform.runningCopy->listen(); });
    }

    runStep("update reminder", [&] { m_reminder.CheckUpdateReminder(); });
    if (m_ending)
        return false;

    runStep("random seed", [&] { m_platform.random.seed(ClockSeed(m_platform.clock.now())); });

    runStep("main window", [&] {
        m_window = new MainWindow(m_platform, m_store, m_links, m_reminder);
        connect(m_window, &MainWindow::unloaded, this, &Application::onUnloaded);
        m_window->Load();
        if (!m_ending && !m_window->startsHidden())
            m_window->show();
        // A later start knocked while the update question was still open.
        if (!m_ending && m_showWhenLoaded)
            m_window->RestoreFromTray();
    });
    return !m_ending;
}

void Application::showForLaterStart(const QString &activationToken)
{
    if (m_ending)
        return;
    if (m_platform.windowSystem)
        m_platform.windowSystem->handOnActivationToken(activationToken);
    if (m_support) {
        // The program is on its way out: what is left to bring forward is the support screen.
        m_support->raise();
        m_support->activateWindow();
    } else if (m_window) {
        m_window->RestoreFromTray();
    } else {
        m_showWhenLoaded = true;
    }
}

void Application::endSession()
{
    if (m_ending)
        return;
    m_ending = true;
    // The window saves the settings and removes its icon, then reports back through
    // onUnloaded(); whatever happens there, the program ends.
    if (m_window)
        m_window->requestClose(MainWindow::CloseReason::SessionEnd);
    QTimer::singleShot(0, this, &Application::finish);
}

void Application::onUnloaded(MainWindow::CloseReason reason)
{
    switch (reason) {
    case MainWindow::CloseReason::UserCommand:
        return;
    case MainWindow::CloseReason::SessionEnd:
        m_ending = true;
        QTimer::singleShot(0, this, &Application::finish);
        return;
    case MainWindow::CloseReason::Program:
        break;
    }
    if (m_ending || m_support)
        return;
    // Unloaded means gone: its timer must not bring it back behind the support screen.
    m_window->hide();
    m_window->deleteLater();
    m_support = new SupportScreen(m_links, m_platform.random, m_platform.clock);
    m_support->show();
}

void Application::finish()
{
    UnloadAllForms();
}

} // namespace augurix
