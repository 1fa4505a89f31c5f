// The notification-area icon of the main window.
#include "platform/Platform.h"
#include "widgets/controls/CentreOnScreen.h"
#include "widgets/window/MainWindow.h"
#include "widgets/window/TrayMouse.h"

#include <QCursor>
#include <QMenu>
#include <QScreen>
#include <QTimer>

namespace augurix {

bool MainWindow::trayAvailable() const
{
    return m_platform.tray && m_platform.tray->isAvailable();
}

void MainWindow::AddTrayIcon()
{
    m_trayRecord.icon = windowIcon();
    //: The tip of the icon in the notification area.
    m_trayRecord.tip = tr("Recent");

    if (trayAvailable()) {
        m_platform.tray->add(m_trayRecord, m_ui.mnuPopUp);
        hide();
        setWindowState(windowState() | Qt::WindowMinimized);
        return;
    }
    // Hidden without an icon, the program could never be reached again: stay in the
    // task bar, minimised.
    m_trayWait->stop();
    setWindowState((windowState() & ~Qt::WindowActive) | Qt::WindowMinimized);
    m_minimisedHere = true;
    show();
}

void MainWindow::RemoveTrayIcon()
{
    if (m_platform.tray)
        m_platform.tray->remove();
}

void MainWindow::RestoreFromTray()
{
    if (m_unloaded)
        return;
    showWindowNormal();
    centreOnScreen();
    RemoveTrayIcon();
}

void MainWindow::picHookMouseDown(int message)
{
    if (m_unloaded)
        return;
    switch (TrayMouseAction(message)) {
    case TrayAction::Restore:
        RestoreFromTray();
        break;
    case TrayAction::ContextMenu:
        if (!m_ui.mnuPopUp->isVisible())
            m_ui.mnuPopUp->popup(QCursor::pos());
        break;
    case TrayAction::None:
        break;
    }
}

void MainWindow::waitForTrayHost()
{
    m_trayWaitPolls = 0;
    m_trayWait->start();
}

void MainWindow::pollTrayHost()
{
    // Shown in the meantime (the display time came): there is nothing left to decide.
    if (m_unloaded || isVisible()) {
        m_trayWait->stop();
        return;
    }
    ++m_trayWaitPolls;
    if (!trayAvailable() && m_trayWaitPolls < kTrayWaitPolls)
        return;
    m_trayWait->stop();
    AddTrayIcon();
}

void MainWindow::keepReachable()
{
    // The tray host went away (its panel crashed or was removed) while only the icon
    // stood for the window: fall back to the task bar, as where there never was a tray.
    if (m_unloaded || isVisible() || !m_platform.tray || !m_platform.tray->isPresent() || trayAvailable())
        return;
    RemoveTrayIcon();
    AddTrayIcon();
}

void MainWindow::centreOnScreen()
{
    CentreOnScreen(*this);
}

} // namespace augurix
