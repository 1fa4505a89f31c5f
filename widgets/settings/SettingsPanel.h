#pragma once

#include "core/settings/Entries.h"

#include <QObject>
#include <QString>

class QCheckBox;
class QComboBox;
class QRadioButton;

namespace augurix {

class SettingsStore;
class StartupRegistration;
class Dialogs;

// The controls of the settings panel that its procedures act on, and the hidden date lists.
struct SettingsControls {
    QComboBox *cboHour = nullptr;
    QComboBox *cboMinute = nullptr;
    QComboBox *cboSecond = nullptr;
    QRadioButton *optRun = nullptr;
    QRadioButton *optDontRun = nullptr;
    QCheckBox *chkSysTray = nullptr;
    QComboBox *cboDate = nullptr;
    QComboBox *cboMonth = nullptr;
    QComboBox *cboYear = nullptr;
};

// The change handlers of the panel and its save, load and date-check procedures. The
// handlers run on every change of state, whether the user or the program made it.
class SettingsPanel : public QObject {
    Q_OBJECT
public:
    SettingsPanel(const SettingsControls &controls, SettingsStore &store, StartupRegistration &startup,
                  Dialogs &dialogs, QString appName, QString programPath, QObject *parent = nullptr);

    // Fills the six lists in ascending order and selects 1 January 1901 in the date lists.
    void FillLists();
    void SaveSettings();
    void LoadSettings();
    bool CheckDate();

    // Positions count from 0: day position 0 is the 1st, month position 1 is February.
    static bool IsDateAcceptable(int dayPosition, int monthPosition);

private:
    void connectHandlers();
    void selectStoredEntry(QComboBox *list, const Setting &entry);
    void optRunChanged(bool selected);
    void optDontRunChanged(bool selected);

    SettingsControls m_ui;
    SettingsStore &m_store;
    StartupRegistration &m_startup;
    Dialogs &m_dialogs;
    QString m_appName;
    QString m_programPath;
};

} // namespace augurix
