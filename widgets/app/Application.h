#pragma once

#include "core/app/AppInfo.h"
#include "core/app/UpdateReminder.h"
#include "core/links/Links.h"
#include "core/settings/SettingsStore.h"
#include "widgets/app/SupportScreen.h"
#include "widgets/window/MainWindow.h"

#include <QObject>
#include <QPointer>

namespace augurix {

struct Platform;

// The start-up sequence and the way the program ends. Holds the services every
// window shares; the platform behind them is the caller's.
class Application : public QObject {
    Q_OBJECT
public:
    static constexpr auto kTitle = AUGURIX_TITLE;

    // updateReminder: whether the start asks, every 15 days, to look for a newer version
    // (the program passes its build option, app/BuildOptions.h).
    Application(Platform &platform, bool updateReminder, QObject *parent = nullptr);
    ~Application() override;

    // Runs once, before any window is visible. False when there is nothing left to run:
    // another copy was running, or the session ended during the start.
    bool start();

    // A log-off, shutdown or termination signal: the main window saves and the
    // process ends without the support screen.
    void endSession();

    MainWindow *mainWindow() const { return m_window; }
    SupportScreen *supportScreen() const { return m_support; }
    SettingsStore &store() { return m_store; }
    Links &links() { return m_links; }

private:
    void onUnloaded(MainWindow::CloseReason reason);
    // A later start asked for the window: it comes up as the tray icon's Show brings it.
    void showForLaterStart(const QString &activationToken);
    void finish();

    Platform &m_platform;
    SettingsStore m_store;
    Links m_links;
    UpdateReminder m_reminder;
    QPointer<MainWindow> m_window;
    QPointer<SupportScreen> m_support;
    bool m_ending = false;
    bool m_showWhenLoaded = false;
};

} // namespace augurix
