#pragma once

#include "cards/CardView.h"

#include <QMainWindow>

namespace augurix {

struct Platform;
class Links;
class SettingsStore;
class UpdateReminder;

// frmMain: the card panel and the settings panel in one fixed-size window.
class MainWindow : public QMainWindow, public CardView {
    Q_OBJECT
public:
    enum class CloseReason {
        UserCommand, // close box, system menu Close, Alt+F4: hides to the tray
        Program,     // Exit answered Yes, Exit on the tray menu
        SessionEnd,  // log-off, shutdown, SIGTERM/SIGINT: save and end promptly
    };

    MainWindow(Platform &platform, SettingsStore &store, Links &links, UpdateReminder &reminder,
               QWidget *parent = nullptr);
    ~MainWindow() override;

    // The load sequence. Runs once, before the start-up sequence shows the window.
    void Load();
    // True when the load sent the window straight to the tray (or is still waiting
    // for a late tray host): the start-up sequence must not show it.
    bool startsHidden() const;

    // Closes the window for a reason other than the user's close command.
    void requestClose(CloseReason reason);

    // CardView
    void putCard(CardIndex index) override;
    void bringPanelToFront(Panel panel) override;
    void showWindowNormal() override;

signals:
    // Emitted at the end of the unload, after the settings were saved and the icon
    // removed. The application shows the support screen (Program) or ends (SessionEnd).
    void unloaded(augurix::MainWindow::CloseReason reason);

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    struct Private;
    Private *d;
};

} // namespace augurix
