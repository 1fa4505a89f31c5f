/*
 * Builds the main window's menu bar and the tray's pop-up menu, names every menu, action and
 * separator, and keeps in MainWindowControls the actions the program acts on. It must run after
 * BuildControls, because it attaches Copy Card to ui.picCard and ui.picCard2. Captions are
 * translated in MainWindow's context, except the Deck submenu's title.
 */
#include "widgets/window/MainWindow.h"
#include "widgets/window/MainWindowControls.h"

#include <QCoreApplication>
#include <QLabel>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>

namespace augurix {

namespace {

QMenu *menu(QMenuBar *bar, const char *name, const QString &title)
{
    QMenu *m = bar->addMenu(title);
    m->setObjectName(QLatin1String(name));
    return m;
}

QAction *item(QWidget *owner, const char *name, const QString &caption)
{
    // The owner is a QWidget, so the same helper adds entries to a QMenu or to the pop-up.
    QAction *action = owner->addAction(caption);
    action->setObjectName(QLatin1String(name));
    return action;
}

QAction *separator(QMenu *owner, const char *name)
{
    QAction *action = owner->addSeparator();
    // Separators are named as well, so every entry of a menu has an object name.
    action->setObjectName(QLatin1String(name));
    return action;
}

} // namespace

void BuildMenus(QMainWindow *window, MainWindowControls &ui)
{
    // The tray's menu is a menu of the window that never shows in the menu bar.
    ui.mnuPopUp = new QMenu(QStringLiteral("mnuPopUp"), window);
    ui.mnuPopUp->setObjectName(QStringLiteral("mnuPopUp"));
    ui.mnuPop = item(ui.mnuPopUp, "mnuPop", MainWindow::tr("Show"));
    ui.mnuExit1 = item(ui.mnuPopUp, "mnuExit1", MainWindow::tr("Exit"));
    // Show is the default action, which the menu draws in bold.
    ui.mnuPopUp->setDefaultAction(ui.mnuPop);

    QMenuBar *bar = window->menuBar();
    bar->setObjectName(QStringLiteral("menuBar"));
    // The window's own font is on its client area: the menus keep the desktop's.
    bar->setNativeMenuBar(false);

    QMenu *file = menu(bar, "mnuFile", MainWindow::tr("&File"));
    ui.mnuCalculateMoonPhase = item(file, "mnuCalculateMoonPhase", MainWindow::tr("&Show Augurix"));
    separator(file, "mnuSep1");
    ui.mnuExit = item(file, "mnuExit", MainWindow::tr("E&xit"));

    QMenu *tools = menu(bar, "mnuTools", MainWindow::tr("&Tools"));
    ui.mnuSettings = item(tools, "mnuSettings", MainWindow::tr("&Settings"));
    ui.mnuHistory = item(tools, "mnuHistory", MainWindow::tr("&History"));
    ui.mnuCopyCard = item(tools, "mnuCopyCard", MainWindow::tr("&Copy Card"));
    // The platform's standard copy key, such as Ctrl+C.
    ui.mnuCopyCard->setShortcut(QKeySequence::Copy);
    // Also on a right click (or the menu key) on either card picture.
    for (QWidget *picture : {static_cast<QWidget *>(ui.picCard), static_cast<QWidget *>(ui.picCard2)}) {
        // With ActionsContextMenu, the picture's context menu lists its actions, here only Copy
        // Card.
        picture->addAction(ui.mnuCopyCard);
        picture->setContextMenuPolicy(Qt::ActionsContextMenu);
    }
    ui.mnuNotify = item(tools, "mnuNotify", MainWindow::tr("&Notify at Display Time"));
    ui.mnuNotify->setCheckable(true);
    // Notify starts checked; Catch Up and Reversed start unchecked.
    ui.mnuNotify->setChecked(true);
    ui.mnuCatchUp = item(tools, "mnuCatchUp",
                         QCoreApplication::translate("augurix::MainWindow", "Catch &Up Missed Draws"));
    ui.mnuCatchUp->setCheckable(true);
    ui.mnuReversed = item(tools, "mnuReversed", MainWindow::tr("&Reversed Cards"));
    ui.mnuReversed->setCheckable(true);
    // QMenu::tr translates this title in QMenu's context, not in MainWindow's.
    ui.mnuDeck = tools->addMenu(QMenu::tr("&Deck"));
    ui.mnuDeck->setObjectName(QStringLiteral("mnuDeck"));
    // Both the submenu and its entry in the Tools menu carry the name mnuDeck.
    ui.mnuDeck->menuAction()->setObjectName(QStringLiteral("mnuDeck"));

    QMenu *help = menu(bar, "mnuHelp", MainWindow::tr("&Help"));
    ui.mnuOnline = item(help, "mnuOnline", MainWindow::tr("&Online Help"));
    ui.mnuVisit = item(help, "mnuVisit", MainWindow::tr("&Visit Us Online"));
    separator(help, "mnuHelp1");
    ui.mnuUpdate = item(help, "mnuUpdate", MainWindow::tr("Check for Software &Update"));
    separator(help, "mnuHelp2");
    ui.mnuAbout = item(help, "mnuAbout", MainWindow::tr("&About Software"));

    // A menu-bar entry without a submenu: choosing it acts at once.
    ui.mnuDonate = bar->addAction(MainWindow::tr("&Donate"));
    ui.mnuDonate->setObjectName(QStringLiteral("mnuDonate"));
}

} // namespace augurix
