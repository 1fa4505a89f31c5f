#include "widgets/settings/SettingsPanel.h"

#include "core/app/AppInfo.h"
#include "core/settings/SettingsStore.h"
#include "core/settings/StartupRegistration.h"
#include "platform/Dialogs.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLocale>
#include <QRadioButton>
#include <QSignalBlocker>

#include <cmath>

namespace augurix {

namespace {

void fillNumbers(QComboBox *list, int first, int last)
{
    for (int n = first; n <= last; ++n)
        list->addItem(NumberText(n));
}

} // namespace

SettingsPanel::SettingsPanel(const SettingsControls &controls, SettingsStore &store,
                             StartupRegistration &startup, Dialogs &dialogs, QString appName,
                             QString programPath, QObject *parent)
    : QObject(parent), m_ui(controls), m_store(store), m_startup(startup), m_dialogs(dialogs),
      m_appName(std::move(appName)), m_programPath(std::move(programPath))
{
    connectHandlers();
}

void SettingsPanel::connectHandlers()
{
    const auto writeOnChange = [this](QComboBox *list, const Setting &entry) {
        connect(list, &QComboBox::currentIndexChanged, this, [this, list, &entry](int index) {
            if (index >= 0)
                m_store.WriteSetting(entry, list->itemText(index));
        });
    };
    writeOnChange(m_ui.cboHour, Entry::Hour);
    writeOnChange(m_ui.cboMinute, Entry::Minute);
    writeOnChange(m_ui.cboSecond, Entry::Second);

    // Both entries follow every change of the box, so they never disagree after a run
    // that ended without a save point.
    connect(m_ui.chkSysTray, &QCheckBox::toggled, this, [this](bool ticked) {
        m_store.WriteSetting(Entry::RunAtSysTray, TruthText(ticked));
        m_store.WriteSetting(Entry::SystemTray, TruthText(ticked));
    });
    connect(m_ui.optRun, &QRadioButton::toggled, this, &SettingsPanel::optRunChanged);
    connect(m_ui.optDontRun, &QRadioButton::toggled, this, &SettingsPanel::optDontRunChanged);
}

void SettingsPanel::FillLists()
{
    // Adding the first entry would select it and run the list's handler; the lists
    // start with nothing selected, as the load expects.
    const auto fill = [](QComboBox *list, const auto &add) {
        if (list->count() > 0)
            return;
        const QSignalBlocker blocker(list);
        add(list);
        list->setCurrentIndex(-1);
    };
    fill(m_ui.cboDate, [](QComboBox *l) { fillNumbers(l, 1, 31); });
    fill(m_ui.cboMonth, [](QComboBox *l) {
        const QLocale english(QLocale::English, QLocale::UnitedStates);
        for (int month = 1; month <= 12; ++month)
            l->addItem(english.standaloneMonthName(month, QLocale::LongFormat));
    });
    fill(m_ui.cboYear, [](QComboBox *l) { fillNumbers(l, 1901, 2050); });
    fill(m_ui.cboHour, [](QComboBox *l) { fillNumbers(l, 0, 23); });
    fill(m_ui.cboMinute, [](QComboBox *l) { fillNumbers(l, 0, 59); });
    fill(m_ui.cboSecond, [](QComboBox *l) { fillNumbers(l, 0, 59); });

    m_ui.cboDate->setCurrentIndex(0);
    m_ui.cboMonth->setCurrentIndex(0);
    m_ui.cboYear->setCurrentIndex(0);
}

void SettingsPanel::SaveSettings()
{
    m_store.WriteSetting(Entry::AutorunStartUp, TruthText(m_ui.optRun->isChecked()));
    m_store.WriteSetting(Entry::SystemTray, TruthText(m_ui.chkSysTray->isChecked()));
}

void SettingsPanel::LoadSettings()
{
    m_ui.chkSysTray->setChecked(m_store.ReadTruth(Entry::SystemTray));

    if (m_store.ReadTruth(Entry::AutorunStartUp))
        m_ui.optRun->setChecked(true);
    else
        m_ui.optDontRun->setChecked(true);
    // An option that was selected already runs no handler; the box must follow it all the
    // same, or it would stay ticked and greyed out under "Don't run at start-up".
    m_ui.chkSysTray->setEnabled(m_ui.optRun->isChecked());
    if (!m_ui.optRun->isChecked())
        m_ui.chkSysTray->setChecked(false);

    selectStoredEntry(m_ui.cboHour, Entry::Hour);
    selectStoredEntry(m_ui.cboMinute, Entry::Minute);
    selectStoredEntry(m_ui.cboSecond, Entry::Second);
}

void SettingsPanel::selectStoredEntry(QComboBox *list, const Setting &entry)
{
    const QString stored = m_store.ReadSetting(QString(entry.key));
    int index = list->findText(stored, Qt::MatchExactly);
    if (index < 0)
        index = list->currentIndex() >= 0 ? list->currentIndex()
                                          : list->findText(QString(entry.defaultText), Qt::MatchExactly);
    if (index < 0)
        return;
    list->setCurrentIndex(index);
    // A stored text that is no entry ("07", letters) is replaced by what the list
    // shows, so the daily schedule and the panel agree on the display time.
    if (stored != list->itemText(index))
        m_store.WriteSetting(entry, list->itemText(index));
}

bool SettingsPanel::IsDateAcceptable(int dayPosition, int monthPosition)
{
    const int day = dayPosition + 1;
    if (monthPosition == 1 && (day == 30 || day == 31))
        return false;
    const bool thirtyDays =
        monthPosition == 3 || monthPosition == 5 || monthPosition == 8 || monthPosition == 10;
    return !(thirtyDays && day == 31);
}

bool SettingsPanel::CheckDate()
{
    if (IsDateAcceptable(m_ui.cboDate->currentIndex(), m_ui.cboMonth->currentIndex()))
        return true;
    m_dialogs.message(QStringLiteral(AUGURIX_TITLE), tr("Please Enter Correct Date !"),
                      Dialogs::Icon::Information);
    return false;
}

void SettingsPanel::optRunChanged(bool selected)
{
    if (!selected)
        return;
    m_startup.RegisterStartup(m_appName, m_programPath, true);
    m_ui.chkSysTray->setEnabled(true);
}

void SettingsPanel::optDontRunChanged(bool selected)
{
    if (!selected)
        return;
    m_startup.RegisterStartup(m_appName, m_programPath, false);
    m_ui.chkSysTray->setEnabled(false);
    m_ui.chkSysTray->setChecked(false);
}

} // namespace augurix
