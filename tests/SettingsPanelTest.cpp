/*
 * Checks the settings panel two ways: through a WindowRig window, where clicks and menu actions
 * must write settings and the autostart entry at the right moments, and through PanelRig, which
 * builds the panel over bare controls and fakes so FillLists and LoadSettings can be called alone.
 * The tests fix which stored texts count as true, that the start-up choice is saved only at a save
 * point such as the show action, that a date the month cannot hold stops that action, and how
 * stored times matching no list entry fall back. Each window test starts from a fresh rig made in
 * init().
 */
#include "WindowRig.h"

#include "core/settings/StartupRegistration.h"
#include "widgets/settings/SettingsPanel.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>
#include <QtTest>

using namespace augurix;

// The panel's controls on their own, for the procedures that need no window.
struct PanelRig {
    // Members are built in declaration order and later ones take earlier ones: store wraps
    // settings, startup takes autostart and dialogs, panel takes the controls and all three, so
    // reordering them would hand over members not yet built.
    FakeSettingsBackend settings;
    SettingsStore store{settings};
    FakeAutostartEntry autostart;
    FakeDialogs dialogs;
    StartupRegistration startup{autostart, dialogs};
    // host owns every control through Qt's parent chain; panel, declared last, is destroyed first,
    // before the controls it uses.
    QWidget host;
    QComboBox *hour = new QComboBox(&host), *minute = new QComboBox(&host), *second = new QComboBox(&host);
    QComboBox *date = new QComboBox(&host), *month = new QComboBox(&host), *year = new QComboBox(&host);
    QWidget *mode = new QWidget(&host);
    QRadioButton *run = new QRadioButton(mode), *dontRun = new QRadioButton(mode);
    QCheckBox *sysTray = new QCheckBox(mode);
    // The last two arguments are the autostart entry's name and the program path, which
    // savedPreferenceWinsOverTheEntry finds in the written entry with "/STARTUP" after it.
    SettingsPanel panel{SettingsControls{hour, minute, second, run, dontRun, sysTray, date, month, year},
                        store,
                        startup,
                        dialogs,
                        QStringLiteral("KVFreeAugurix"),
                        QStringLiteral("/usr/bin/x")};

    // Starts with "Don't run" selected and the box disabled, the state
    // boxFollowsAnOptionSelectedAlready loads over.
    PanelRig()
    {
        dontRun->setChecked(true);
        sysTray->setEnabled(false);
    }
};

class SettingsPanelTest : public QObject {
    Q_OBJECT

    std::unique_ptr<WindowRig> rig;

    template <typename T> T *find(const char *name) const { return rig->find<T>(name); }
    // A later start on screen, with "Run at start-up" saved.
    void showLaterStart(bool autorun)
    {
        // Writes and autostart counters are cleared after the load, so a test sees only what its
        // own clicks cause.
        rig->seedLaterStart(20);
        rig->seed("AutorunStartUp", autorun ? "True" : "False");
        rig->load();
        rig->window->show();
        rig->settings.writes.clear();
        rig->autostart.writeCount = rig->autostart.removeCount = 0;
    }

private slots:
    void init() { rig = std::make_unique<WindowRig>(); }
    void cleanup() { rig.reset(); }

    void listsAndBoxWriteAtOnce()
    {
        showLaterStart(true);
        find<QComboBox>("cboHour")->setCurrentIndex(8);
        QCOMPARE(rig->writes(), QStringList{"Hour=8"});
        // Choosing the index already selected emits no change, so nothing more is written.
        find<QComboBox>("cboHour")->setCurrentIndex(8);
        QCOMPARE(rig->writes(), QStringList{"Hour=8"});
        find<QComboBox>("cboMinute")->setCurrentIndex(59);
        find<QComboBox>("cboSecond")->setCurrentIndex(30);
        // Each click on the box writes both RunAtSysTray and SystemTray, so two clicks add four
        // writes.
        find<QCheckBox>("chkSysTray")->click();
        find<QCheckBox>("chkSysTray")->click();
        // Both entries of the box follow each change, so a run that ends without a save
        // point leaves them agreeing.
        QCOMPARE(rig->writes(), (QStringList{"Hour=8", "Minute=59", "Second=30", "RunAtSysTray=True",
                                             "SystemTray=True", "RunAtSysTray=False", "SystemTray=False"}));
        // The options change the entry at once, but their state is only saved at a save point.
        find<QRadioButton>("optDontRun")->click();
        // The autostart entry made by the load from AutorunStartUp True is gone at once.
        QVERIFY(!rig->autostart.exists("KVFreeAugurix"));
        QVERIFY(!rig->writes().join(' ').contains("AutorunStartUp"));
    }

    // Showing settings and pressing the calculate button is a save point: it saves the start-up
    // choice and the box, and with the box ticked the window hides while the tray icon appears and
    // the tarot frame returns.
    void showActionIsASavePoint()
    {
        showLaterStart(true);
        find<QCheckBox>("chkSysTray")->click();
        rig->settings.writes.clear();
        find<QAction>("mnuSettings")->trigger();
        find<QPushButton>("cmdCalculateMoonPhase")->click();
        QCOMPARE(rig->writes(), (QStringList{"AutorunStartUp=True", "SystemTray=True"}));
        QVERIFY(!rig->window->isVisible());
        QVERIFY(rig->tray.isPresent());
        QVERIFY(!find<QGroupBox>("fraTarot")->isHidden());
        QVERIFY(find<QGroupBox>("fraSettings")->isHidden());
        QCOMPARE(rig->random.draws, 1); // the load's own draw only: no new card
    }

    // The check takes no year, so 29 February is accepted and 30 February refused in every year.
    void checkDateTable_data()
    {
        QTest::addColumn<int>("day");
        QTest::addColumn<int>("month");
        QTest::addColumn<bool>("acceptable");
        QTest::newRow("1 January") << 1 << 1 << true;
        QTest::newRow("31 January") << 31 << 1 << true;
        QTest::newRow("29 February") << 29 << 2 << true;
        QTest::newRow("30 February") << 30 << 2 << false;
        QTest::newRow("31 February") << 31 << 2 << false;
        QTest::newRow("31 March") << 31 << 3 << true;
        QTest::newRow("30 April") << 30 << 4 << true;
        QTest::newRow("31 April") << 31 << 4 << false;
        QTest::newRow("31 June") << 31 << 6 << false;
        QTest::newRow("31 July") << 31 << 7 << true;
        QTest::newRow("31 September") << 31 << 9 << false;
        QTest::newRow("31 November") << 31 << 11 << false;
        QTest::newRow("31 December") << 31 << 12 << true;
    }
    void checkDateTable()
    {
        QFETCH(int, day);
        QFETCH(int, month);
        QFETCH(bool, acceptable);
        // The arguments are zero-based indices, so 31 April is asked as (30, 3).
        QCOMPARE(SettingsPanel::IsDateAcceptable(day - 1, month - 1), acceptable);
    }

    void wrongDateStopsTheShowAction()
    {
        showLaterStart(false);
        find<QAction>("mnuSettings")->trigger();
        // Indices 30 and 3 are the zero-based pair checkDateTable refuses as 31 April.
        find<QComboBox>("cboDate")->setCurrentIndex(30);
        find<QComboBox>("cboMonth")->setCurrentIndex(3);
        rig->settings.writes.clear();
        // The menu action, like the button, must be stopped by the bad date: one information
        // dialog, nothing written, the window and the settings frame still shown, and no tray
        // icon.
        find<QAction>("mnuCalculateMoonPhase")->trigger();

        QCOMPARE(rig->dialogs.shown.size(), 1);
        QCOMPARE(rig->dialogs.shown[0].text, QStringLiteral("Please Enter Correct Date !"));
        QCOMPARE(rig->dialogs.shown[0].title, QStringLiteral("KV Free Augurix"));
        QCOMPARE(rig->dialogs.shown[0].icon, Dialogs::Icon::Information);
        QVERIFY(!rig->dialogs.shown[0].question);
        QVERIFY(rig->writes().isEmpty());
        QVERIFY(rig->window->isVisible());
        QVERIFY(!rig->tray.isPresent());
        QVERIFY(find<QGroupBox>("fraSettings")->isVisible());
    }

    // Any number other than zero and any case of "true" count as running at start-up; "yes",
    // "nan", letters and the empty text do not.
    void autorunIsReadLeniently_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<bool>("run");
        QTest::newRow("True") << "True" << true;
        QTest::newRow("true") << "true" << true;
        QTest::newRow("TRUE") << "TRUE" << true;
        QTest::newRow("1") << "1" << true;
        QTest::newRow("-1") << "-1" << true;
        QTest::newRow("2.5") << "2.5" << true;
        QTest::newRow("False") << "False" << false;
        QTest::newRow("false") << "false" << false;
        QTest::newRow("0") << "0" << false;
        QTest::newRow("empty") << "" << false;
        QTest::newRow("yes") << "yes" << false;
        QTest::newRow("letters") << "abc" << false;
        QTest::newRow("not a number") << "nan" << false;
    }
    void autorunIsReadLeniently()
    {
        QFETCH(QString, stored);
        QFETCH(bool, run);
        PanelRig panel;
        panel.settings.entries.insert("AutorunStartUp", stored);
        panel.panel.FillLists();
        panel.panel.LoadSettings();
        // The loaded choice selects one option, creates the autostart entry only when running, and
        // enables the box only then.
        QCOMPARE(panel.run->isChecked(), run);
        QCOMPARE(panel.dontRun->isChecked(), !run);
        QCOMPARE(panel.autostart.exists("KVFreeAugurix"), run);
        QCOMPARE(panel.sysTray->isEnabled(), run);
    }

    // Unlike AutorunStartUp, SystemTray ticks the box only for the exact text True.
    void systemTrayTicksOnlyForExactTrue_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<bool>("ticked");
        QTest::newRow("True") << "True" << true;
        QTest::newRow("true") << "true" << false;
        QTest::newRow("1") << "1" << false;
        QTest::newRow("missing") << QString() << false;
    }
    void systemTrayTicksOnlyForExactTrue()
    {
        QFETCH(QString, stored);
        QFETCH(bool, ticked);
        PanelRig panel;
        panel.settings.entries.insert("AutorunStartUp", "True");
        // A null row leaves the key out, which differs from an empty value.
        if (!stored.isNull())
            panel.settings.entries.insert("SystemTray", stored);
        panel.panel.FillLists();
        panel.panel.LoadSettings();
        QCOMPARE(panel.sysTray->isChecked(), ticked);
        // RunAtSysTray is written True only when the box ends ticked; otherwise it is left absent,
        // which the default "(none)" reveals.
        QCOMPARE(panel.settings.entries.value("RunAtSysTray", "(none)"), ticked ? "True" : "(none)");
    }

    // "Don't run at start-up" selected before the load (no autostart entry): selecting it
    // again runs no handler, yet the box saved ticked must end unticked and disabled.
    void boxFollowsAnOptionSelectedAlready_data()
    {
        QTest::addColumn<QString>("autorun");
        QTest::addColumn<bool>("ticked");
        QTest::newRow("don't run") << "False" << false;
        QTest::newRow("run") << "True" << true;
    }
    void boxFollowsAnOptionSelectedAlready()
    {
        QFETCH(QString, autorun);
        QFETCH(bool, ticked);
        PanelRig panel;
        // The "run" row selects its option before the load, like the "don't run" row through
        // PanelRig's constructor, so in both rows the option loaded is already selected and its
        // toggle handler does not run.
        if (ticked) {
            panel.run->setChecked(true);
            panel.sysTray->setEnabled(true);
        }
        panel.settings.entries.insert("AutorunStartUp", autorun);
        panel.settings.entries.insert("SystemTray", "True");
        panel.settings.entries.insert("RunAtSysTray", "True");
        panel.panel.FillLists();
        panel.panel.LoadSettings();
        QCOMPARE(panel.sysTray->isChecked(), ticked);
        QCOMPARE(panel.sysTray->isEnabled(), ticked);
        // Both keys are rewritten to agree with the box, so the "don't run" row turns the stored
        // True values into False.
        QCOMPARE(panel.settings.entries.value("SystemTray"), ticked ? "True" : "False");
        QCOMPARE(panel.settings.entries.value("RunAtSysTray"), ticked ? "True" : "False");
    }

    void savedPreferenceWinsOverTheEntry()
    {
        // "AutorunStartUp" True, entry deleted by hand: written again.
        PanelRig missing;
        missing.settings.entries.insert("AutorunStartUp", "True");
        // LoadSettings alone, without FillLists, is enough to rewrite the autostart entry.
        missing.panel.LoadSettings();
        // A missing entry is written again from the stored preference, with the program path the
        // panel was given and "/STARTUP".
        QCOMPARE(missing.autostart.entries.value("KVFreeAugurix"), (QStringList{"/usr/bin/x", "/STARTUP"}));

        // "AutorunStartUp" False with the entry there: removed, box disabled and unticked.
        rig->seedLaterStart(1);
        rig->seed("AutorunStartUp", "False");
        rig->seed("RunAtSysTray", "True");
        rig->seed("SystemTray", "True");
        // An entry with another program path, removed anyway because the stored choice is not to
        // run.
        rig->autostart.entries.insert("KVFreeAugurix", {"/somewhere/else", "/STARTUP"});
        rig->load();
        QVERIFY(!rig->autostart.exists("KVFreeAugurix"));
        QVERIFY(find<QRadioButton>("optDontRun")->isChecked());
        QVERIFY(!find<QCheckBox>("chkSysTray")->isEnabled());
        QVERIFY(!find<QCheckBox>("chkSysTray")->isChecked());
        QCOMPARE(rig->entry("RunAtSysTray"), QStringLiteral("False"));
    }

    void storedTimeThatIsNoEntry_data()
    {
        QTest::addColumn<QString>("hour");
        QTest::addColumn<QString>("minute");
        QTest::addColumn<QString>("second");
        QTest::addColumn<int>("selected"); // -1: nothing selected before the load
        QTest::addColumn<QString>("shown");
        // The lists hold numbers without leading zeros, so "07" matches no entry and falls back
        // like letters, the empty text and out-of-range values: to 7:0:0 when nothing was
        // selected, otherwise the selection is kept; a valid stored value wins over it.
        QTest::newRow("valid") << "18"
                               << "30"
                               << "15" << -1 << "18:30:15";
        QTest::newRow("leading zero") << "07"
                                      << "05"
                                      << "00" << -1 << "7:0:0";
        QTest::newRow("empty") << ""
                               << ""
                               << "" << -1 << "7:0:0";
        QTest::newRow("letters") << "seven"
                                 << "x"
                                 << "y" << -1 << "7:0:0";
        QTest::newRow("out of range") << "24"
                                      << "60"
                                      << "-1" << -1 << "7:0:0";
        QTest::newRow("keeps the selection") << "junk"
                                             << "junk"
                                             << "junk" << 9 << "9:9:9";
        QTest::newRow("valid over the selection") << "18"
                                                  << "30"
                                                  << "15" << 9 << "18:30:15";
    }
    void storedTimeThatIsNoEntry()
    {
        QFETCH(QString, hour);
        QFETCH(QString, minute);
        QFETCH(QString, second);
        QFETCH(int, selected);
        QFETCH(QString, shown);
        PanelRig panel;
        panel.panel.FillLists();
        for (QComboBox *list : {panel.hour, panel.minute, panel.second})
            list->setCurrentIndex(selected);
        panel.settings.entries.insert("Hour", hour);
        panel.settings.entries.insert("Minute", minute);
        panel.settings.entries.insert("Second", second);
        panel.panel.LoadSettings();

        const QString inLists =
            QStringList{panel.hour->currentText(), panel.minute->currentText(), panel.second->currentText()}
                .join(':');
        QCOMPARE(inLists, shown);
        // The store follows what the lists show, so the daily schedule agrees with them.
        const QString inStore =
            QStringList{panel.settings.entries.value("Hour"), panel.settings.entries.value("Minute"),
                        panel.settings.entries.value("Second")}
                .join(':');
        QCOMPARE(inStore, shown);
        // Loading an unmatched value adds no entry; the hour list keeps its 24.
        QCOMPARE(panel.hour->count(), 24);
    }

    // Walks the start-up options through the window, checking the autostart entry, the box and the
    // writes after each click.
    void startupOptions()
    {
        showLaterStart(false);
        auto *run = find<QRadioButton>("optRun");
        auto *dontRun = find<QRadioButton>("optDontRun");
        auto *box = find<QCheckBox>("chkSysTray");

        run->click();
        QCOMPARE(rig->autostart.entries.value("KVFreeAugurix"),
                 (QStringList{QString::fromLatin1(WindowRig::kProgram), "/STARTUP"}));
        QVERIFY(box->isEnabled());
        QVERIFY(!box->isChecked());
        box->click();
        rig->settings.writes.clear();

        dontRun->click();
        QVERIFY(!rig->autostart.exists("KVFreeAugurix"));
        QVERIFY(!box->isEnabled());
        QVERIFY(!box->isChecked());
        // Choosing "Don't run" writes both box keys False right away, but not AutorunStartUp,
        // which waits for a save point.
        QCOMPARE(rig->writes(), (QStringList{"RunAtSysTray=False", "SystemTray=False"}));

        // Clicking the selected option again changes nothing and runs nothing.
        dontRun->click();
        // The one removal is from the first click on "Don't run"; the second adds none and shows
        // no dialog.
        QCOMPARE(rig->autostart.removeCount, 1);
        QVERIFY(rig->dialogs.shown.isEmpty());
    }

    void startupFailureIsShownAndTheHandlerGoesOn()
    {
        showLaterStart(false);
        rig->autostart.nextResult = {AutostartEntry::Failure::Opening, 13};
        find<QRadioButton>("optRun")->click();
        QCOMPARE(rig->dialogs.shown.size(), 1);
        // The dialog text carries the code and the failure's stage, ending in CR LF.
        QCOMPARE(rig->dialogs.shown[0].text, QStringLiteral("Error 13 opening key\r\n"));
        // After the dialog the handler goes on: the option stays selected and the box is enabled.
        QVERIFY(find<QRadioButton>("optRun")->isChecked());
        QVERIFY(find<QCheckBox>("chkSysTray")->isEnabled());
    }
};

QTEST_MAIN(SettingsPanelTest)
#include "SettingsPanelTest.moc"
