#pragma once

#include "widgets/settings/SettingsPanel.h"

class QAction;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QMainWindow;
class QMenu;
class QPushButton;
class QRadioButton;
class QWidget;

namespace augurix {

class CardImageList;
class LinkLabel;

// Every control of frmMain that the program acts on, each with its name as objectName.
struct MainWindowControls {
    QWidget *client = nullptr; // the client area below the menu bar
    LinkLabel *Label61 = nullptr;
    QGroupBox *fraTarot = nullptr;
    QLabel *picCard = nullptr;
    QLabel *lblCardName = nullptr;
    QLabel *lblCardDesc = nullptr;
    QGroupBox *fraSettings = nullptr;
    QLabel *picCard2 = nullptr;
    QLabel *Label1 = nullptr;
    QPushButton *cmdCalculateMoonPhase = nullptr;
    QPushButton *cmdExit = nullptr;
    QGroupBox *Frame5 = nullptr;
    QLabel *Label60 = nullptr;
    LinkLabel *Label19 = nullptr;
    CardImageList *IMG = nullptr;
    QGroupBox *Frame6 = nullptr;
    QWidget *picHook = nullptr;
    SettingsControls settings;

    // Menus
    QAction *mnuCalculateMoonPhase = nullptr;
    QAction *mnuExit = nullptr;
    QAction *mnuSettings = nullptr;
    QAction *mnuHistory = nullptr;
    QAction *mnuCopyCard = nullptr;
    QAction *mnuNotify = nullptr;
    QAction *mnuCatchUp = nullptr;
    QMenu *mnuDeck = nullptr; // filled when it opens (MainWindow::fillDeckMenu)
    QAction *mnuReversed = nullptr;
    QAction *mnuOnline = nullptr;
    QAction *mnuVisit = nullptr;
    QAction *mnuUpdate = nullptr;
    QAction *mnuAbout = nullptr;
    QAction *mnuDonate = nullptr;
    QMenu *mnuPopUp = nullptr;
    QAction *mnuPop = nullptr;
    QAction *mnuExit1 = nullptr;
};

// Creates the controls on `client` at their places, in their fonts and colours.
void BuildControls(QWidget *client, MainWindowControls &ui);
// Creates the menu bar of `window` and the tray's pop-up menu.
void BuildMenus(QMainWindow *window, MainWindowControls &ui);

} // namespace augurix
