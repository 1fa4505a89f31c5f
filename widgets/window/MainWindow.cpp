#include "widgets/window/MainWindow.h"

#include "core/app/AppInfo.h"
#include "core/app/UpdateReminder.h"
#include "core/decks/DeckChoice.h"
#include "core/links/Links.h"
#include "core/settings/SettingsStore.h"
#include "platform/Browser.h"
#include "platform/CardJournal.h"
#include "platform/Clipboard.h"
#include "platform/Clock.h"
#include "platform/DeckLibrary.h"
#include "platform/Dialogs.h"
#include "platform/Platform.h"
#include "platform/WindowSystem.h"
#include "platform/widgets/TurnedCard.h"
#include "widgets/controls/AccessibleNames.h"
#include "widgets/controls/LinkLabel.h"
#include "widgets/controls/ProgramIcon.h"
#include "widgets/links/AboutBox.h"
#include "widgets/settings/SettingsPanel.h"
#include "widgets/window/CardCopy.h"
#include "widgets/window/CardImageList.h"
#include "widgets/window/HistoryWindow.h"

#include <QAction>
#include <QActionGroup>
#include <QCheckBox>
#include <QCloseEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLayout>
#include <QLocale>
#include <QMenu>
#include <QMimeData>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QWindow>

#include <cstdio>

namespace augurix {

MainWindow::MainWindow(Platform &platform, SettingsStore &store, Links &links, UpdateReminder &reminder,
                       QWidget *parent)
    : QMainWindow(parent,
                  Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      m_platform(platform), m_store(store), m_links(links), m_reminder(reminder),
      m_startup(platform.autostart, platform.dialogs), m_pictures(platform.decks),
      m_notice(store, platform.notifier, [this](CardIndex index) { return m_pictures.noticePicture(index); }),
      m_cards(store, platform.random, platform.clock, *this, platform.journal),
      m_schedule(store, platform.clock, m_cards, *this, &m_notice)
{
    setObjectName(QStringLiteral("frmMain"));
    setWindowTitle(QStringLiteral(AUGURIX_WINDOW_TITLE));
    setWindowIcon(ProgramIcon());

    auto *client = new QWidget(this);
    client->setObjectName(QStringLiteral("frmMainClient"));
    BuildControls(client, m_ui);
    setCentralWidget(client);
    BuildMenus(this, m_ui);
    // The client area keeps its size; the window is that plus the menu bar, and no more.
    layout()->setSizeConstraint(QLayout::SetFixedSize);

    m_ui.Label61->setText(tr("Join our tarot forum! Visit %1 now.").arg(Links::HomeAddress().host()));

    m_panel = new SettingsPanel(m_ui.settings, store, m_startup, platform.dialogs, platform.appName,
                                platform.programPath, this);

    m_timer1 = new QTimer(this);
    m_timer1->setObjectName(QStringLiteral("Timer1"));
    m_timer1->setTimerType(Qt::PreciseTimer);
    m_timer1->setInterval(1000);
    connect(m_timer1, &QTimer::timeout, this, [this] {
        m_schedule.Tick();
        keepReachable();
    });

    m_trayWait = new QTimer(this);
    m_trayWait->setObjectName(QStringLiteral("trayWait"));
    m_trayWait->setInterval(kTrayWaitPollMs);
    connect(m_trayWait, &QTimer::timeout, this, &MainWindow::pollTrayHost);

    // picHook is the sink of the icon's messages: they live as long as it does.
    // Choosing the card's notification brings the window up as the icon's Show does.
    if (platform.notifier)
        connect(platform.notifier, &DesktopNotifier::defaultActionInvoked, this,
                &MainWindow::RestoreFromTray);

    if (platform.tray)
        connect(platform.tray, &TrayIcon::mouseMessage, m_ui.picHook,
                [this](int message) { picHookMouseDown(message); });

    connectActions();
    bringPanelToFront(Panel::Tarot);
    layout()->activate();
    centreOnScreen();
}

MainWindow::~MainWindow()
{
    // Whatever ends the window, no icon is left behind in the tray.
    if (!m_unloaded && m_platform.tray && m_platform.tray->isPresent())
        m_platform.tray->remove();
}

void MainWindow::connectActions()
{
    connect(m_ui.cmdCalculateMoonPhase, &QPushButton::clicked, this, &MainWindow::ShowAction);
    connect(m_ui.mnuCalculateMoonPhase, &QAction::triggered, this, &MainWindow::ShowAction);
    connect(m_ui.cmdExit, &QPushButton::clicked, this, &MainWindow::ExitQuestion);
    connect(m_ui.mnuExit, &QAction::triggered, this, &MainWindow::ExitQuestion);
    connect(m_ui.mnuExit1, &QAction::triggered, this, [this] { requestClose(CloseReason::Program); });
    connect(m_ui.mnuPop, &QAction::triggered, this, &MainWindow::RestoreFromTray);
    connect(m_ui.mnuSettings, &QAction::triggered, this, [this] { bringPanelToFront(Panel::Settings); });
    connect(m_ui.mnuHistory, &QAction::triggered, this, &MainWindow::ShowHistory);
    connect(m_ui.mnuCopyCard, &QAction::triggered, this, &MainWindow::CopyCard);
    // Only the user's choice is stored: the load sets the tick without writing.
    connect(m_ui.mnuNotify, &QAction::triggered, this,
            [this](bool checked) { CardNotice::SetNotifyEnabled(m_store, checked); });
    connect(m_ui.mnuCatchUp, &QAction::triggered, this,
            [this](bool checked) { DailySchedule::SetCatchUpEnabled(m_store, checked); });
    connect(m_ui.mnuReversed, &QAction::triggered, this,
            [this](bool checked) { m_cards.SetReversedEnabled(checked); });

    // The installed decks are looked for only when the menu opens.
    connect(m_ui.mnuDeck, &QMenu::aboutToShow, this, &MainWindow::fillDeckMenu);

    connect(m_ui.mnuOnline, &QAction::triggered, this, [this] { m_links.OpenHelpPage(); });
    connect(m_ui.mnuVisit, &QAction::triggered, this, [this] { m_links.OpenHomePage(); });
    connect(m_ui.mnuUpdate, &QAction::triggered, this, [this] { m_links.OpenDownloadPage(); });
    connect(m_ui.mnuDonate, &QAction::triggered, this, [this] { m_links.OpenDonationPage(); });
    connect(m_ui.Label61, &LinkLabel::activated, this, [this] { m_links.OpenHomePage(); });
    connect(m_ui.Label19, &LinkLabel::activated, this, [this] { m_links.OpenCoBrandingPage(); });
    connect(m_ui.mnuAbout, &QAction::triggered, this, [this] {
        // No owner window: the box blocks the whole program until it is closed.
        AboutBox about(m_links, nullptr);
        about.exec();
    });
}

void MainWindow::Load()
{
    if (m_loaded)
        return;
    m_loaded = true;

    m_reminder.CheckUpdateReminder();
    // The session may have ended while the reminder's question was open.
    if (m_unloaded)
        return;

    const SettingsControls &ui = m_ui.settings;
    if (m_startup.StartupEntryExists(m_platform.appName)) {
        ui.optRun->setChecked(true);
        ui.chkSysTray->setChecked(m_store.ReadTruth(Entry::RunAtSysTray));
    } else {
        ui.optDontRun->setChecked(true);
    }

    if (ui.chkSysTray->isChecked() && StartupRegistration::IsStartupStart(m_platform.arguments)) {
        m_startsHidden = true;
        // At log-in the tray host may come up after the programs it starts.
        if (trayAvailable())
            AddTrayIcon();
        else
            waitForTrayHost();
    }

    m_panel->FillLists();
    loadDeck();
    const bool firstRun = m_cards.RunLoadCardStep();
    m_panel->LoadSettings();
    m_ui.mnuNotify->setChecked(CardNotice::NotifyEnabled(m_store));
    m_ui.mnuCatchUp->setChecked(DailySchedule::CatchUpEnabled(m_store));
    m_ui.mnuReversed->setChecked(CardOfTheDay::ReversedEnabled(m_store));
    m_timer1->start();
    // Nothing ticked while the update question was open, nor while the program was not
    // running: the schedule makes up for a display moment missed there. A first run has
    // just drawn the day's card.
    if (!firstRun)
        m_schedule.Start(m_reminder.questionOpenedAt());
}

bool MainWindow::startsHidden() const
{
    return m_startsHidden;
}

void MainWindow::requestClose(CloseReason reason)
{
    if (m_unloaded)
        return;
    if (reason == CloseReason::UserCommand) {
        bringPanelToFront(Panel::Tarot);
        AddTrayIcon();
        return;
    }
    m_closeReason = reason;
    // Not spontaneous, so closeEvent() takes it for the program's own close.
    close();
    // A window that never had a native window may be closed without any close event;
    // the program's close must save and unload all the same.
    if (!m_unloaded) {
        m_panel->SaveSettings();
        bringPanelToFront(Panel::Tarot);
        Unload();
    }
}

void MainWindow::closeEvent(QCloseEvent *event)
{
    if (m_unloaded) {
        event->accept();
        return;
    }
    // Only the window manager sends a spontaneous close: the user's close command.
    const bool userCommand = event->spontaneous();
    if (userCommand) {
        AddTrayIcon();
        event->ignore();
    } else {
        m_panel->SaveSettings();
        event->accept();
    }
    bringPanelToFront(Panel::Tarot);
    if (!userCommand)
        Unload();
}

void MainWindow::Unload()
{
    if (m_unloaded)
        return;
    m_unloaded = true;
    m_timer1->stop();
    m_trayWait->stop();
    m_panel->SaveSettings();
    // A note still being typed in the History window is kept.
    if (m_history)
        m_history->saveNote();
    RemoveTrayIcon();
    emit unloaded(m_closeReason);
}

void MainWindow::ExitQuestion()
{
    const bool yes = m_platform.dialogs.askYesNo(
        QStringLiteral(AUGURIX_TITLE), tr("Are You Sure To Quit Augurix ?"), Dialogs::Icon::Exclamation);
    // The session may have ended while the question was open.
    if (m_unloaded)
        return;
    if (yes)
        requestClose(CloseReason::Program);
    else
        ShowAction();
}

void MainWindow::ShowAction()
{
    if (!m_panel->CheckDate() || m_unloaded)
        return;
    m_panel->SaveSettings();
    AddTrayIcon();
    bringPanelToFront(Panel::Tarot);
}

void MainWindow::ShowHistory()
{
    if (m_unloaded)
        return;
    // Read afresh each time it opens, so a card drawn meanwhile is there. The read never
    // waits (a named pipe is refused) and is capped, so the timer is never held up.
    const JournalText journal =
        m_platform.journal ? m_platform.journal->contents() : JournalText{QByteArray(), {}};
    if (m_history)
        m_history->close();
    m_history = new HistoryWindow(ReadPastCards(journal.text.value_or(QByteArray())), journal.failure,
                                  m_pictures, m_platform, this);
    m_history->setAttribute(Qt::WA_DeleteOnClose);
    m_history->winId();
    if (m_platform.windowSystem)
        m_platform.windowSystem->offerCloseOnly(m_history->windowHandle());
    m_history->show();
    m_history->raise();
    m_history->activateWindow();
}

void MainWindow::CopyCard()
{
    if (!m_platform.clipboard)
        return;
    // Ctrl+C over a selected part of the name or the reading copies that part, as in any
    // text; anywhere else it copies the whole card.
    if (const auto *label = qobject_cast<const QLabel *>(focusWidget()); label && label->hasSelectedText()) {
        auto data = std::make_unique<QMimeData>();
        data->setText(label->selectedText());
        m_platform.clipboard->put(std::move(data));
        return;
    }
    if (!m_cardIndex)
        return;
    m_platform.clipboard->put(
        CardMimeData({*m_cardIndex, m_cardReversed, m_platform.clock.now().date()}, m_pictures));
}

void MainWindow::putCard(CardIndex index, bool reversed)
{
    m_cardIndex = index;
    m_cardReversed = reversed;
    showPictures();
    const QString name = CardTitle(index, reversed);
    // Screen readers name the picture after the card it shows, reversed or not.
    SetAccessibleName(m_ui.picCard, name);
    SetAccessibleName(m_ui.picCard2, name);
    // The installed deck's own words for its picture, when it has them.
    m_ui.picCard->setAccessibleDescription(m_pictures.description(index));
    m_ui.picCard2->setAccessibleDescription(m_pictures.description(index));
    m_ui.lblCardName->setText(name);
    m_ui.lblCardName->adjustSize();
    m_ui.lblCardDesc->setText(CardReading(index, reversed));
}

void MainWindow::showPictures()
{
    if (!m_cardIndex)
        return;
    QPixmap picture = m_pictures.picture(*m_cardIndex, m_ui.picCard->size(), devicePixelRatioF());
    if (m_cardReversed)
        picture = TurnedCard(picture);
    m_ui.picCard->setPixmap(picture);
    m_ui.picCard2->setPixmap(picture);
}

void MainWindow::loadDeck()
{
    DeckChoice choice = LoadDeckChoice(m_store, m_platform.decks, QLocale().uiLanguages());
    if (!choice.missing.isEmpty())
        std::fprintf(stderr, "%s\n", qPrintable(choice.missing));
    m_pictures.useDeck(std::move(choice.deck));
}

void MainWindow::fillDeckMenu()
{
    QMenu *menu = m_ui.mnuDeck;
    menu->clear();
    auto *group = new QActionGroup(menu);
    const QString current = m_store.ReadSetting(Entry::Deck).trimmed();

    auto addDeck = [&](const QString &caption, const QString &id, const std::optional<InstalledDeck> &deck) {
        QAction *action = menu->addAction(QString(caption).replace(QLatin1Char('&'), QStringLiteral("&&")));
        action->setObjectName(id.isEmpty() ? QStringLiteral("mnuDeckBuiltIn")
                                           : QStringLiteral("mnuDeckInstalled"));
        action->setData(id);
        action->setCheckable(true);
        action->setChecked(id == current);
        group->addAction(action);
        connect(action, &QAction::triggered, this, [this, id, deck] { chooseDeck(id, deck); });
    };
    addDeck(QStringLiteral(AUGURIX_TITLE), QString(), std::nullopt);
    if (m_platform.decks) {
        for (const InstalledDeck &deck : UsableDecks(*m_platform.decks, QLocale().uiLanguages()))
            addDeck(deck.manifest.name, deck.manifest.id, deck);
    }
    // A stored deck that is gone is still the choice: nothing is ticked until it is back.
    menu->addSeparator()->setObjectName(QStringLiteral("mnuDeckSep"));
    QAction *open = menu->addAction(tr("Open Decks Folder"));
    open->setObjectName(QStringLiteral("mnuDecksFolder"));
    open->setEnabled(m_platform.decks != nullptr);
    connect(open, &QAction::triggered, this, &MainWindow::openDecksFolder);
}

void MainWindow::chooseDeck(const QString &id, const std::optional<InstalledDeck> &deck)
{
    if (m_unloaded)
        return;
    StoreDeckChoice(m_store, id);
    m_pictures.useDeck(deck);
    // The card on show, in the new deck at once; nothing is drawn anew.
    if (m_cardIndex)
        putCard(*m_cardIndex, m_cardReversed);
    if (m_history)
        m_history->showPicture();
}

void MainWindow::openDecksFolder()
{
    const QString folder = m_platform.decks ? m_platform.decks->makeUserFolder() : QString();
    if (!folder.isEmpty())
        m_platform.browser.open(QUrl::fromLocalFile(folder));
}

void MainWindow::showEvent(QShowEvent *event)
{
    QMainWindow::showEvent(event);
    if (m_watchingScreen || !windowHandle())
        return;
    m_watchingScreen = true;
    // Before the window is first mapped: it has a close button and nothing else.
    if (m_platform.windowSystem)
        m_platform.windowSystem->offerCloseOnly(windowHandle());
    // Moved to a screen of another scale: the picture is decoded again for it.
    connect(windowHandle(), &QWindow::screenChanged, this, [this] { showPictures(); });
}

void MainWindow::changeEvent(QEvent *event)
{
    QMainWindow::changeEvent(event);
    // Brought back by the user (from the task bar or a window list): no longer minimised.
    if (event->type() == QEvent::ActivationChange && isActiveWindow() && !isMinimized())
        m_minimisedHere = false;
}

void MainWindow::bringPanelToFront(Panel panel)
{
    QGroupBox *front = panel == Panel::Tarot ? m_ui.fraTarot : m_ui.fraSettings;
    QGroupBox *back = panel == Panel::Tarot ? m_ui.fraSettings : m_ui.fraTarot;
    // The panel behind is hidden as well, so Tab never wanders into controls nobody sees.
    back->hide();
    front->show();
    front->raise();
}

void MainWindow::showWindowNormal()
{
    m_trayWait->stop();
    // A window system that cannot un-minimise or raise the window (Wayland) does not say
    // whether the user minimised it either: unless it is the active window, or whenever
    // the program minimised it itself, it is mapped anew, and a new window comes up in
    // front. Asking to activate it afterwards goes through the compositor's activation
    // protocol where it has one; the compositor decides about the focus.
    if (isVisible() && !restoresMinimised() && (m_minimisedHere || !isActiveWindow()))
        hide();
    m_minimisedHere = false;
    setWindowState(windowState() & ~Qt::WindowMinimized);
    show();
    raise();
    activateWindow();
}

bool MainWindow::restoresMinimised() const
{
    return !m_platform.windowSystem || m_platform.windowSystem->restoresMinimised();
}

} // namespace augurix
