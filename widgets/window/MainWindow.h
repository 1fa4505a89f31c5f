#pragma once

#include "core/cards/CardNotice.h"
#include "core/cards/CardOfTheDay.h"
#include "core/cards/CardView.h"
#include "core/cards/DailySchedule.h"
#include "core/settings/StartupRegistration.h"
#include "platform/widgets/TrayIcon.h"
#include "widgets/controls/CardPictures.h"
#include "widgets/window/MainWindowControls.h"

#include <QMainWindow>
#include <QPointer>

#include <optional>

class QTimer;

namespace augurix {

struct Platform;
class HistoryWindow;
class Links;
class SettingsPanel;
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

    // How long a start from the session waits for a tray host that comes up late.
    static constexpr int kTrayWaitPollMs = 500;
    static constexpr int kTrayWaitPolls = 20;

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

    // The icon procedures. Without a tray host, the window goes to the task bar
    // minimised instead, so it can always be reached.
    void AddTrayIcon();
    void RemoveTrayIcon();
    void RestoreFromTray();

    // Where every card picture of the program comes from.
    const CardPictures &pictures() const { return m_pictures; }

    // CardView
    void putCard(CardIndex index, bool reversed) override;
    void bringPanelToFront(Panel panel) override;
    void showWindowNormal() override;

signals:
    // Emitted at the end of the unload, after the settings were saved and the icon
    // removed. The application shows the support screen (Program) or ends (SessionEnd).
    void unloaded(augurix::MainWindow::CloseReason reason);

protected:
    void closeEvent(QCloseEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void connectActions();
    void ExitQuestion();
    void ShowAction();
    void ShowHistory();
    void CopyCard();
    void Unload();
    void picHookMouseDown(int message);
    void waitForTrayHost();
    void pollTrayHost();
    void keepReachable();
    bool trayAvailable() const;
    bool restoresMinimised() const;
    void centreOnScreen();
    void showPictures();
    void loadDeck();
    void fillDeckMenu();
    void chooseDeck(const QString &id, const std::optional<InstalledDeck> &deck);
    void openDecksFolder();

    Platform &m_platform;
    SettingsStore &m_store;
    Links &m_links;
    UpdateReminder &m_reminder;
    MainWindowControls m_ui;
    StartupRegistration m_startup;
    SettingsPanel *m_panel = nullptr;
    CardPictures m_pictures;
    CardNotice m_notice;
    CardOfTheDay m_cards;
    DailySchedule m_schedule;
    QPointer<HistoryWindow> m_history;
    QTimer *m_timer1 = nullptr;
    QTimer *m_trayWait = nullptr;
    int m_trayWaitPolls = 0;
    TrayIcon::Record m_trayRecord;
    std::optional<CardIndex> m_cardIndex;
    bool m_cardReversed = false;
    CloseReason m_closeReason = CloseReason::Program;
    bool m_programClose = false;
    bool m_loaded = false;
    bool m_unloaded = false;
    bool m_startsHidden = false;
    bool m_watchingScreen = false;
    bool m_minimisedHere = false; // by AddTrayIcon, where there is no tray
};

} // namespace augurix
