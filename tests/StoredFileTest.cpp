#include "WindowRig.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QRadioButton>
#include <QTimer>
#include <QtTest>

#include <algorithm>

using namespace augurix;

// What a start does to the settings file it finds: one row per kind of file, played with
// the fake clock and the in-memory store, and the entries it must hold afterwards.
namespace {

enum class After {
    Start,         // the window's load, and nothing else
    DisplayMoment, // then the timer ticks once a second until just after 07:00:00
    UntickTheBox,  // then the user unticks "Start at system tray", and the run ends without a save
};

const QString kReminderKey = SettingsStore::ScrambleText(QStringLiteral("Duration"));

// "Key=Value" entries; the update reminder's entry is given and shown in plain.
QMap<QString, QString> entriesOf(const QStringList &lines)
{
    QMap<QString, QString> entries;
    for (const QString &line : lines) {
        const qsizetype eq = line.indexOf(QLatin1Char('='));
        const QString key = line.left(eq);
        const QString value = line.mid(eq + 1);
        if (key == QLatin1String("Duration"))
            entries.insert(kReminderKey, SettingsStore::ScrambleText(value));
        else
            entries.insert(key, value);
    }
    return entries;
}

QString plainValue(const QMap<QString, QString> &entries, const QString &key)
{
    if (key == QLatin1String("Duration"))
        return SettingsStore::UnscrambleText(entries.value(kReminderKey, QStringLiteral("(none)")));
    return entries.value(key, QStringLiteral("(none)"));
}

// Fires the timer as if its interval had passed.
void tick(QTimer *timer)
{
    QVERIFY(timer);
    QVERIFY(QMetaObject::invokeMethod(timer, "timeout"));
}

} // namespace

Q_DECLARE_METATYPE(After)

class StoredFileTest : public QObject {
    Q_OBJECT

private slots:
    void storedFiles_data()
    {
        QTest::addColumn<QDateTime>("now");
        QTest::addColumn<QStringList>("before");
        QTest::addColumn<bool>("autostartEntry");
        QTest::addColumn<After>("after");
        QTest::addColumn<QStringList>("expected"); // "(none)": the entry must not exist

        const QDateTime morning(QDate(2027, 3, 10), QTime(6, 59, 54));
        // An earlier run's file: display time 07:00:00, card 5, reminder not due.
        const QStringList later{"Hour=7", "Minute=0",        "Second=0",
                                "Card=5", "Date=2027-03-10", "Duration=2027-03-10"};
        const auto with = [&](QStringList lines, const QStringList &changes) {
            for (const QString &change : changes) {
                const QString key = change.section(QLatin1Char('='), 0, 0);
                lines.erase(std::remove_if(lines.begin(), lines.end(),
                                           [&](const QString &l) { return l.startsWith(key + '='); }),
                            lines.end());
                if (change != key + QStringLiteral("=(none)"))
                    lines << change;
            }
            return lines;
        };

        // The date of the next draw. A far date is what a display moment passed with the
        // clock set ahead leaves behind; only tomorrow means that today's card is drawn.
        QTest::newRow("Date years ahead: due")
            << morning << with(later, {"Date=2031-01-01"}) << false << After::DisplayMoment
            << QStringList{"Date=2027-03-11", "Card=39"};
        QTest::newRow("Date two days ahead: due")
            << morning << with(later, {"Date=2027-03-12"}) << false << After::DisplayMoment
            << QStringList{"Date=2027-03-11", "Card=39"};
        QTest::newRow("Date tomorrow: today's card is drawn")
            << morning << with(later, {"Date=2027-03-11"}) << false << After::DisplayMoment
            << QStringList{"Date=2027-03-11", "Card=5"};
        QTest::newRow("Date today: due")
            << morning << later << false << After::DisplayMoment << QStringList{"Date=2027-03-11", "Card=39"};

        // A damaged display time beside a card: the card of the day, its date and the rest
        // of the time are kept, the hour takes its default.
        const QStringList kept{"Card=5", "Date=2027-03-10", "Minute=30", "Second=15", "Hour=7"};
        const QDateTime noon(QDate(2027, 3, 10), QTime(12, 0));
        QTest::newRow("Hour empty, card readable")
            << noon << with(later, {"Hour=", "Minute=30", "Second=15"}) << false << After::Start << kept;
        QTest::newRow("Hour missing, card readable")
            << noon << with(later, {"Hour=(none)", "Minute=30", "Second=15"}) << false << After::Start
            << kept;
        QTest::newRow("Hour unreadable, card readable")
            << noon << with(later, {"Hour=x7", "Minute=30", "Second=15"}) << false << After::Start << kept;
        QTest::newRow("Hour out of range, card readable")
            << noon << with(later, {"Hour=24", "Minute=30", "Second=15"}) << false << After::Start << kept;
        QTest::newRow("Hour missing, no readable card: first run")
            << noon << with(later, {"Hour=(none)", "Card=abc", "Minute=30", "Date=2027-01-01"}) << false
            << After::Start << QStringList{"Hour=7", "Minute=0", "Second=0", "Card=39", "Date=2027-03-10"};
        QTest::newRow("empty file: first run") << noon << QStringList{} << false << After::Start
                                               << QStringList{"Hour=7",
                                                              "Minute=0",
                                                              "Second=0",
                                                              "Card=39",
                                                              "Date=2027-03-10",
                                                              "Duration=2027-03-10",
                                                              "SystemTray=(none)",
                                                              "RunAtSysTray=(none)"};

        // "Start at system tray" under "Don't run at start-up", which the load has selected
        // already (no autostart entry): unticked, and both of its entries say so.
        QTest::newRow("box saved ticked, not run at start-up")
            << noon << with(later, {"AutorunStartUp=False", "SystemTray=True", "RunAtSysTray=True"}) << false
            << After::Start << QStringList{"SystemTray=False", "RunAtSysTray=False", "AutorunStartUp=False"};
        QTest::newRow("box saved ticked, run at start-up")
            << noon << with(later, {"AutorunStartUp=True", "SystemTray=True", "RunAtSysTray=True"}) << true
            << After::Start << QStringList{"SystemTray=True", "RunAtSysTray=True", "AutorunStartUp=True"};

        // Every change of the box writes both of its entries, save point or not.
        QTest::newRow("box unticked, no save afterwards")
            << noon << with(later, {"AutorunStartUp=True", "SystemTray=True", "RunAtSysTray=True"}) << true
            << After::UntickTheBox << QStringList{"SystemTray=False", "RunAtSysTray=False"};
        QTest::newRow("entries that disagree: made one at the start")
            << noon << with(later, {"AutorunStartUp=True", "SystemTray=True", "RunAtSysTray=False"}) << true
            << After::Start << QStringList{"SystemTray=True", "RunAtSysTray=True"};

        // The update reminder's date: one that cannot be read is re-armed, without a question.
        QTest::newRow("reminder date unreadable")
            << noon << with(later, {"Duration=zz"}) << false << After::Start
            << QStringList{"Duration=2027-03-10", "Card=5"};
        QTest::newRow("reminder date impossible") << noon << with(later, {"Duration=2027-02-30"}) << false
                                                  << After::Start << QStringList{"Duration=2027-03-10"};
        QTest::newRow("reminder date 10 days old: kept")
            << noon << with(later, {"Duration=2027-02-28"}) << false << After::Start
            << QStringList{"Duration=2027-02-28"};
    }

    void storedFiles()
    {
        QFETCH(QDateTime, now);
        QFETCH(QStringList, before);
        QFETCH(bool, autostartEntry);
        QFETCH(After, after);
        QFETCH(QStringList, expected);

        WindowRig rig;
        rig.clock.set(now);
        rig.settings.entries = entriesOf(before);
        if (autostartEntry)
            rig.autostart.entries.insert(
                QStringLiteral("KVFreeAugurix"),
                {QString::fromLatin1(WindowRig::kProgram), QStringLiteral("/STARTUP")});
        rig.load();

        auto *box = rig.find<QCheckBox>("chkSysTray");
        switch (after) {
        case After::Start:
            break;
        case After::DisplayMoment:
            while (rig.clock.now().time() < QTime(7, 0, 1)) {
                rig.clock.advanceMs(1000);
                tick(rig.find<QTimer>("Timer1"));
            }
            break;
        case After::UntickTheBox:
            QVERIFY(box->isEnabled() && box->isChecked());
            box->click();
            break;
        }

        for (const QString &line : expected) {
            const QString key = line.section(QLatin1Char('='), 0, 0);
            QCOMPARE(key + QLatin1Char('=') + plainValue(rig.settings.entries, key), line);
        }
        // None of these files is a reason to ask anything.
        QVERIFY(rig.dialogs.shown.isEmpty());
        // The box is usable only under "Run at start-up", and never ticked where it is not.
        const bool run = rig.find<QRadioButton>("optRun")->isChecked();
        QCOMPARE(box->isEnabled(), run);
        if (!run)
            QVERIFY(!box->isChecked());
        // The two entries of the box never disagree once the box has been set.
        if (rig.has("RunAtSysTray") || rig.has("SystemTray"))
            QCOMPARE(rig.entry("SystemTray"), rig.entry("RunAtSysTray"));
        // A start keeps a readable card of the day on the card panel.
        if (after == After::Start && before.contains(QStringLiteral("Card=5")))
            QVERIFY(!rig.find<QGroupBox>("fraTarot")->isHidden());
    }
};

QTEST_MAIN(StoredFileTest)
#include "StoredFileTest.moc"
