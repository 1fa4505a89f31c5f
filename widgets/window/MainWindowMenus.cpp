#include "widgets/window/MainWindowControls.h"

#include <QCoreApplication>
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
    QAction *action = owner->addAction(caption);
    action->setObjectName(QLatin1String(name));
    return action;
}

QAction *separator(QMenu *owner, const char *name)
{
    QAction *action = owner->addSeparator();
    action->setObjectName(QLatin1String(name));
    return action;
}

} // namespace

void BuildMenus(QMainWindow *window, MainWindowControls &ui)
{
    // The tray's menu is a menu of the window that never shows in the menu bar.
    ui.mnuPopUp = new QMenu(QStringLiteral("mnuPopUp"), window);
    ui.mnuPopUp->setObjectName(QStringLiteral("mnuPopUp"));
    ui.mnuPop = item(ui.mnuPopUp, "mnuPop", QStringLiteral("Show"));
    ui.mnuExit1 = item(ui.mnuPopUp, "mnuExit1", QStringLiteral("Exit"));
    ui.mnuPopUp->setDefaultAction(ui.mnuPop);

    QMenuBar *bar = window->menuBar();
    bar->setObjectName(QStringLiteral("menuBar"));
    // The window's own font is on its client area: the menus keep the desktop's.
    bar->setNativeMenuBar(false);

    QMenu *file = menu(bar, "mnuFile", QStringLiteral("&File"));
    ui.mnuCalculateMoonPhase = item(file, "mnuCalculateMoonPhase", QStringLiteral("&Show Augurix"));
    separator(file, "mnuSep1");
    ui.mnuExit = item(file, "mnuExit", QStringLiteral("E&xit"));

    QMenu *tools = menu(bar, "mnuTools", QStringLiteral("&Tools"));
    ui.mnuSettings = item(tools, "mnuSettings", QStringLiteral("&Settings"));
    ui.mnuHistory = item(tools, "mnuHistory", QStringLiteral("&History"));
    ui.mnuNotify = item(tools, "mnuNotify", QStringLiteral("&Notify at Display Time"));
    ui.mnuNotify->setCheckable(true);
    ui.mnuNotify->setChecked(true);
    ui.mnuCatchUp = item(tools, "mnuCatchUp",
                         QCoreApplication::translate("augurix::MainWindow", "Catch &Up Missed Draws"));
    ui.mnuCatchUp->setCheckable(true);
    ui.mnuReversed =
        item(tools, "mnuReversed", QCoreApplication::translate("augurix::MainWindow", "&Reversed Cards"));
    ui.mnuReversed->setCheckable(true);

    QMenu *help = menu(bar, "mnuHelp", QStringLiteral("&Help"));
    ui.mnuOnline = item(help, "mnuOnline", QStringLiteral("&Online Help"));
    ui.mnuVisit = item(help, "mnuVisit", QStringLiteral("&Visit Us Online"));
    separator(help, "mnuHelp1");
    ui.mnuUpdate = item(help, "mnuUpdate", QStringLiteral("Check for Software &Update"));
    separator(help, "mnuHelp2");
    ui.mnuAbout = item(help, "mnuAbout", QStringLiteral("&About Software"));

    // A menu-bar entry without a submenu: choosing it acts at once.
    ui.mnuDonate = bar->addAction(QStringLiteral("&Donate"));
    ui.mnuDonate->setObjectName(QStringLiteral("mnuDonate"));
}

} // namespace augurix
