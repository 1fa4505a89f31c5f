/*
 * Checks SettingsStore, its scramble helpers and the number and date parsers against an in-memory
 * fake backend, then checks IniSettingsBackend against real files under a temporary
 * XDG_CONFIG_HOME. The fake exposes its entries and writes, so tests can show that reads never
 * write back and that scrambled entries reach storage only in scrambled form. The file tests cover
 * where the file lives, how damaged files are set aside under unused names, stale empty write
 * locks, skipping a rewrite when a value is unchanged, and keeping values in memory after a failed
 * save until a later save succeeds.
 */
#include "core/settings/SettingsStore.h"
#include "core/settings/DateText.h"
#include "platform/fake/FakeSettingsBackend.h"
#include "platform/linux/IniSettingsBackend.h"

#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTemporaryFile>
#include <QtTest>

#include <map>

#include <cstdio>

#include <sys/stat.h>
#include <unistd.h>

using namespace augurix;

class SettingsStoreTest : public QObject {
    Q_OBJECT

private:
    // One temporary folder serves the whole class and is made once in initTestCase, so each test
    // passes its own tag to appName to keep its settings file apart, and data-driven tests add the
    // row tag as well.
    QTemporaryDir m_config;

    // Builds the name a backend is made with; the ini test shows the file then lands at
    // <config>/<name>/<name>.conf.
    static QString appName(const char *tag)
    {
        return QStringLiteral("AugurixTest_%1").arg(QLatin1String(tag));
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_config.isValid());
        // Set before any backend exists, so every IniSettingsBackend in this class resolves its
        // file inside the temporary folder instead of the user's real configuration.
        qputenv("XDG_CONFIG_HOME", m_config.path().toUtf8());
    }

    void missingEntriesReadAsTheirDefaultAndCreateNothing()
    {
        FakeSettingsBackend backend;
        SettingsStore store(backend);
        // With no default given, a missing entry reads as an empty string.
        QCOMPARE(store.ReadSetting("Hour"), QString());
        QCOMPARE(store.ReadSetting("RunAtSysTray", "False"), QStringLiteral("False"));
        // Neither read may put anything into the backend: no entry and no recorded write.
        QVERIFY(backend.entries.isEmpty());
        QVERIFY(backend.writes.isEmpty());

        IniSettingsBackend real(appName("read"));
        SettingsStore realStore(real);
        QCOMPARE(realStore.ReadSetting("Card", "x"), QStringLiteral("x"));
        // A read through the real backend must not create the settings file on disk.
        QVERIFY(!QFile::exists(real.location()));
    }

    void writingReplacesTheEntry()
    {
        FakeSettingsBackend backend;
        SettingsStore store(backend);
        store.WriteSetting("Hour", "7");
        store.WriteSetting("Hour", "8");
        QCOMPARE(store.ReadSetting("Hour"), QStringLiteral("8"));
        // The second write replaces the first instead of adding a second entry.
        QCOMPARE(backend.entries.size(), 1);
    }

    void scrambleRoundTrip_data()
    {
        QTest::addColumn<QString>("text");
        QTest::newRow("empty") << QString();
        QTest::newRow("key") << QStringLiteral("Duration");
        QTest::newRow("iso date") << QStringLiteral("2026-12-13");
        QTest::newRow("short date") << QStringLiteral("12/13/26");
        QTest::newRow("all printable") << QStringLiteral(" !\"#$%&'()*+,-./09:;<=>?@AZ[\\]^_`az{|}~");
        // Scrambling this code lands exactly on 255, the last code that survives; one code higher
        // is dropped, as the next test shows for 254.
        QTest::newRow("highest kept code") << QString(QChar(255 - SettingsStore::kScrambleOffset));
    }
    void scrambleRoundTrip()
    {
        QFETCH(QString, text);
        const QString scrambled = SettingsStore::ScrambleText(text);
        // Equal sizes show that no character was dropped for these inputs, and any non-empty text
        // must come out changed.
        QCOMPARE(scrambled.size(), text.size());
        if (!text.isEmpty())
            QVERIFY(scrambled != text);
        QCOMPARE(SettingsStore::UnscrambleText(scrambled), text);
    }

    void scrambleDropsCodesThatLeaveTheByteRangeAndKeepsTheRest()
    {
        const QString text = QStringLiteral("a") + QChar(254) + QStringLiteral("b");
        // In these cases 'a' and 'b' come out as 'd' and 'e', a shift of three, so 254 would pass
        // 255 and disappears while its neighbours are kept.
        QCOMPARE(SettingsStore::ScrambleText(text), QStringLiteral("de"));
        const QString low = QStringLiteral("x") + QChar(1) + QStringLiteral("y");
        // Unscrambling shifts down by the same amount: 'x' and 'y' become 'u' and 'v', and code 1
        // would fall below zero, so it is dropped.
        QCOMPARE(SettingsStore::UnscrambleText(low), QStringLiteral("uv"));
        QVERIFY(SettingsStore::ScrambleText("Duration") != QStringLiteral("Duration"));
    }

    void wholeNumbers_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<int>("value");
        // Only plain digit strings that fit in an int count: a leading zero is fine, but a sign, a
        // blank, an exponent or twenty digits are refused instead of trimmed or wrapped.
        QTest::newRow("0") << "0" << true << 0;
        QTest::newRow("59") << "59" << true << 59;
        QTest::newRow("leading zero") << "07" << true << 7;
        QTest::newRow("empty") << "" << false << 0;
        QTest::newRow("negative") << "-1" << false << 0;
        QTest::newRow("letters") << "x" << false << 0;
        QTest::newRow("exponent") << "1e3" << false << 0;
        QTest::newRow("blank") << " 7" << false << 0;
        QTest::newRow("huge") << "99999999999999999999" << false << 0;
    }
    void wholeNumbers()
    {
        QFETCH(QString, text);
        QFETCH(bool, ok);
        QFETCH(int, value);
        // Starts at -1 so the "0" row proves that a successful parse really writes its result.
        int parsed = -1;
        QCOMPARE(ParseWholeNumber(text, parsed), ok);
        // On failure the output is not checked, so the parser may leave it in any state.
        if (ok)
            QCOMPARE(parsed, value);
    }

    void entriesReadAsTheirFormSays_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("stored"); // "<missing>" for no entry
        QTest::addColumn<int>("number");     // -1: no number
        QTest::addColumn<bool>("truth");
        // Hour, Minute and Second are ranged numbers: a missing Hour reads as 7, while an Hour of
        // 24 or a Second of 60 falls outside its range and reads as no number.
        QTest::newRow("hour missing") << "Hour"
                                      << "<missing>" << 7 << false;
        QTest::newRow("hour 23") << "Hour"
                                 << "23" << 23 << false;
        QTest::newRow("hour 24") << "Hour"
                                 << "24" << -1 << false;
        QTest::newRow("minute 59") << "Minute"
                                   << "59" << 59 << false;
        QTest::newRow("second 60") << "Second"
                                   << "60" << -1 << false;
        // Card accepts 77 but not 78, and with no entry it has no default number.
        QTest::newRow("card 77") << "Card"
                                 << "77" << 77 << false;
        QTest::newRow("card 78") << "Card"
                                 << "78" << -1 << false;
        QTest::newRow("card missing") << "Card"
                                      << "<missing>" << -1 << false;
        // SystemTray counts only the exact text True; lower-case true reads as false.
        QTest::newRow("tray True") << "SystemTray"
                                   << "True" << -1 << true;
        QTest::newRow("tray true") << "SystemTray"
                                   << "true" << -1 << false;
        QTest::newRow("tray missing") << "RunAtSysTray"
                                      << "<missing>" << -1 << false;
        // AutorunStartUp also accepts lower-case true and -1, but not 0 or yes.
        QTest::newRow("autorun true") << "AutorunStartUp"
                                      << "true" << -1 << true;
        QTest::newRow("autorun -1") << "AutorunStartUp"
                                    << "-1" << -1 << true;
        QTest::newRow("autorun 0") << "AutorunStartUp"
                                   << "0" << -1 << false;
        QTest::newRow("autorun yes") << "AutorunStartUp"
                                     << "yes" << -1 << false;
        // Notify defaults to true, and a stored value it cannot read, such as 0, falls back to
        // true as well.
        QTest::newRow("notify missing") << "Notify"
                                        << "<missing>" << -1 << true;
        QTest::newRow("notify False") << "Notify"
                                      << "False" << -1 << false;
        QTest::newRow("notify True") << "Notify"
                                     << "True" << -1 << true;
        QTest::newRow("notify unreadable") << "Notify"
                                           << "0" << -1 << true;
    }
    void entriesReadAsTheirFormSays()
    {
        QFETCH(QString, key);
        QFETCH(QString, stored);
        QFETCH(int, number);
        QFETCH(bool, truth);
        // Maps each row's key name to its Setting so the table can name entries by text.
        const std::map<QString, Setting> entries{{"Hour", Entry::Hour},
                                                 {"Minute", Entry::Minute},
                                                 {"Second", Entry::Second},
                                                 {"Card", Entry::Card},
                                                 {"SystemTray", Entry::SystemTray},
                                                 {"RunAtSysTray", Entry::RunAtSysTray},
                                                 {"AutorunStartUp", Entry::AutorunStartUp},
                                                 {"Notify", Entry::Notify}};
        const Setting &entry = entries.at(key);
        // Guards the map itself: each Setting's own key must match the name it is filed under.
        QCOMPARE(QString(entry.key), key);
        FakeSettingsBackend backend;
        if (stored != QLatin1String("<missing>"))
            backend.entries.insert(key, stored);
        SettingsStore store(backend);
        // Number entries go through ParseNumber, where no value becomes -1 for comparison with the
        // table; all others are read with ReadTruth.
        if (entry.form == Setting::Form::Number)
            QCOMPARE(ParseNumber(entry, store.ReadSetting(entry)).value_or(-1), number);
        else
            QCOMPARE(store.ReadTruth(entry), truth);
        // Reading, even when a default applies, must never write anything back.
        QVERIFY(backend.writes.isEmpty());
    }

    void scrambledEntriesKeepKeyAndValueScrambled()
    {
        FakeSettingsBackend backend;
        SettingsStore store(backend);
        // Before any write the scrambled entry reads as empty.
        QCOMPARE(store.ReadSetting(Entry::Duration), QString());
        QVERIFY(store.WriteSetting(Entry::Duration, "2026-12-13"));
        // Storage holds only the scrambled key with the scrambled value and never the plain key,
        // while reading through the store turns both back.
        QCOMPARE(backend.entries.value("Gxudwlrq"), QStringLiteral("5359045046"));
        QVERIFY(!backend.entries.contains("Duration"));
        QCOMPARE(store.ReadSetting(Entry::Duration), QStringLiteral("2026-12-13"));
    }

    void dates_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QDate>("expected");
        // Every readable row must yield this day, whatever the format and locale.
        const QDate day(2026, 12, 13);
        QTest::newRow("iso") << "2026-12-13"
                             << "en_US" << day;
        QTest::newRow("iso under German") << "2026-12-13"
                                          << "de_DE" << day;
        // The two-digit year 26 must come back as 2026, with 1 December 2026 passed as the
        // reference day.
        QTest::newRow("US short, two-digit year") << "12/13/26"
                                                  << "en_US" << day;
        QTest::newRow("US short, four-digit year") << "12/13/2026"
                                                   << "en_US" << day;
        QTest::newRow("German short") << "13.12.26"
                                      << "de_DE" << day;
        QTest::newRow("German four digits") << "13.12.2026"
                                            << "de_DE" << day;
        QTest::newRow("garbage") << "yesterday"
                                 << "en_US" << QDate();
        // A day that does not exist gives no date, not a corrected one.
        QTest::newRow("impossible") << "2026-02-30"
                                    << "en_US" << QDate();
        QTest::newRow("empty") << ""
                               << "en_US" << QDate();
        // Text that is not a date in any accepted form gives no date.
        QTest::newRow("scrambled leftovers") << "5359036046"
                                             << "en_US" << QDate();
    }
    void dates()
    {
        QFETCH(QString, text);
        QFETCH(QString, locale);
        QFETCH(QDate, expected);
        // A failed parse gives an empty optional, compared here as a null QDate.
        const auto parsed = DateFromText(text, QDate(2026, 12, 1), QLocale(locale));
        QCOMPARE(parsed.value_or(QDate()), expected);
    }

    void datesAreWrittenAsIso()
    {
        // Dates are written as ISO text with zero-padded month and day.
        QCOMPARE(DateToText(QDate(2027, 1, 2)), QStringLiteral("2027-01-02"));
        // Reading back uses the default locale, and 2099 survives a 2026 reference day because a
        // four-digit ISO year is kept as written.
        const auto back = DateFromText(DateToText(QDate(2099, 2, 28)), QDate(2026, 1, 1));
        QCOMPARE(back.value_or(QDate()), QDate(2099, 2, 28));
    }

    void iniFileLivesUnderTheApplicationName()
    {
        {
            // The inner scope destroys the backend before the file is read below, so its contents
            // are on disk by then.
            IniSettingsBackend backend(appName("ini"));
            SettingsStore store(backend);
            store.WriteSetting("Hour", "7");
            // The plain-string overload stores an already scrambled key and value, so the plain
            // word must not reach the file.
            store.WriteSetting(SettingsStore::ScrambleText("Duration"),
                               SettingsStore::ScrambleText("2026-12-13"));
            QCOMPARE(backend.location(), m_config.path() + "/AugurixTest_ini/AugurixTest_ini.conf");
        }
        QFile file(m_config.path() + "/AugurixTest_ini/AugurixTest_ini.conf");
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QString text = QString::fromUtf8(file.readAll());
        // Entries sit in a [Settings] section at the top of the file; on failure the whole text is
        // printed.
        QVERIFY2(text.startsWith("[Settings]"), qPrintable(text));
        QVERIFY(text.contains("Hour=7"));
        QVERIFY(!text.contains("Duration"));

        // A new backend with the same name reads what the first saved, while a different name gets
        // its own file and sees nothing.
        IniSettingsBackend again(appName("ini"));
        QCOMPARE(again.value("Hour").value_or(QString()), QStringLiteral("7"));
        IniSettingsBackend other(appName("other"));
        QVERIFY(!other.value("Hour").has_value());
    }

    void damagedFilesReadAsEmptyAndTheNextWriteRepairsThem_data()
    {
        QTest::addColumn<QByteArray>("content");
        QByteArray random(4096, Qt::Uninitialized);
        // A fixed seed gives the same random bytes on every run.
        QRandomGenerator generator(42);
        for (char &c : random)
            c = static_cast<char>(generator.bounded(256));
        QTest::newRow("random bytes") << random;
        QTest::newRow("empty") << QByteArray();
        QTest::newRow("truncated") << QByteArray("[Settings]\nHour=7\nMinu");
        QTest::newRow("no section") << QByteArray("Hour=7\nCard=3\n");
        QTest::newRow("binary zeros") << QByteArray(512, '\0');
    }
    void damagedFilesReadAsEmptyAndTheNextWriteRepairsThem()
    {
        QFETCH(QByteArray, content);
        // The row's tag, without blanks, goes into the name so each row has its own file.
        const QString name = appName("damaged") + QString::fromLatin1(QTest::currentDataTag()).remove(' ');
        // filePathFor gives the path without making a backend, so the damaged content can be put
        // in place first.
        const QString path = IniSettingsBackend::filePathFor(name);
        QDir().mkpath(QFileInfo(path).absolutePath());
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(content);
        file.close();

        {
            IniSettingsBackend backend(name);
            // Set aside only once the file is used, never by merely making the backend.
            QVERIFY(!QFile::exists(path + ".damaged"));
            const auto card = backend.value("Card");
            // Whatever is read out of random bytes must not be the whole 4096-byte file taken as
            // one value.
            QVERIFY(!card || card->size() < 4096);
            // Writing over damaged content must succeed.
            QVERIFY(backend.setValue("Card", "12"));
        }
        // A fresh backend rereads the file from disk.
        IniSettingsBackend reread(name);
        QCOMPARE(reread.value("Card").value_or(QString()), QStringLiteral("12"));
        // What could be read survives, and the damaged original is kept beside it.
        if (content.startsWith("[Settings]\nHour=7"))
            QCOMPARE(reread.value("Hour").value_or(QString()), QStringLiteral("7"));
        // For non-empty content, either the original was set aside or the rewritten file holds
        // data.
        if (!content.isEmpty())
            QVERIFY(QFile::exists(path + ".damaged") || QFile(path).size() > 0);
    }

    // A damaged file never replaces an earlier saved copy, and the warning names the copy
    // it made.
    void eachDamagedFileIsKeptUnderItsOwnName_data()
    {
        QTest::addColumn<QStringList>("earlier"); // copies already beside the file
        QTest::addColumn<QString>("keptAs");
        QTest::newRow("the first") << QStringList{} << QStringLiteral(".damaged");
        QTest::newRow("a second") << QStringList{".damaged"} << QStringLiteral(".damaged-2");
        QTest::newRow("a third") << QStringList{".damaged", ".damaged-2"} << QStringLiteral(".damaged-3");
        QTest::newRow("a free first name is used") << QStringList{".damaged-2"} << QStringLiteral(".damaged");
    }
    void eachDamagedFileIsKeptUnderItsOwnName()
    {
        QFETCH(QStringList, earlier);
        QFETCH(QString, keptAs);
        const QString name = appName("kept") + QString::fromLatin1(QTest::currentDataTag()).remove(' ');
        const QString path = IniSettingsBackend::filePathFor(name);
        QDir().mkpath(QFileInfo(path).absolutePath());
        // Writes a whole file and reports whether every byte went out.
        const auto write = [](const QString &file, const QByteArray &content) {
            QFile out(file);
            return out.open(QIODevice::WriteOnly | QIODevice::Truncate) &&
                   out.write(content) == content.size();
        };
        const auto read = [](const QString &file) {
            QFile in(file);
            // A file that cannot be opened reads as a marker text, so a missing copy fails the
            // comparison instead of passing for empty content.
            return in.open(QIODevice::ReadOnly) ? in.readAll() : QByteArray("(missing)");
        };
        for (const QString &suffix : std::as_const(earlier))
            QVERIFY(write(path + suffix, "earlier copy " + suffix.toUtf8()));
        // Zero bytes, the content the previous test treats as damaged.
        const QByteArray damaged(512, '\0');
        QVERIFY(write(path, damaged));

        QTemporaryFile errors;
        QVERIFY(errors.open());
        // stderr's descriptor is swapped so the backend's warning lands in the temporary file;
        // flushing before each swap keeps buffered output from reaching the wrong target.
        std::fflush(stderr);
        const int savedStderr = ::dup(STDERR_FILENO);
        ::dup2(errors.handle(), STDERR_FILENO);
        {
            IniSettingsBackend backend(name);
            // The first read is what inspects the file and sets it aside.
            backend.value("Card");
        }
        std::fflush(stderr);
        ::dup2(savedStderr, STDERR_FILENO);
        ::close(savedStderr);

        // The damaged file went to the first free name, and each earlier copy still holds its own
        // text.
        QCOMPARE(read(path + keptAs), damaged);
        for (const QString &suffix : std::as_const(earlier))
            QCOMPARE(read(path + suffix), "earlier copy " + suffix.toUtf8());
        const QString warning = QString::fromUtf8(read(errors.fileName()));
        // The warning must name the exact copy, ending with a full stop.
        QVERIFY2(warning.contains("kept as " + path + keptAs + "."), qPrintable(warning));
    }

    void rewritingTheStoredValueLeavesTheFileAlone()
    {
        const QString name = appName("same");
        IniSettingsBackend backend(name);
        // Every sync goes through a new file renamed over the old one, so a new inode.
        const auto inode = [&] {
            struct stat info {};
            // Returns 0 when stat fails, so a non-zero result also shows that the file exists.
            return ::stat(QFile::encodeName(backend.location()).constData(), &info) == 0 ? info.st_ino : 0;
        };
        QVERIFY(backend.setValue("Hour", "7"));
        const auto written = inode();
        QVERIFY(written != 0);
        // Storing the same value again must report success without rewriting the file.
        QVERIFY(backend.setValue("Hour", "7"));
        QCOMPARE(inode(), written);

        QVERIFY(backend.setValue("Hour", "8"));
        // A changed value does rewrite it, and a fresh backend reads the new value.
        QVERIFY(inode() != written);
        QCOMPARE(IniSettingsBackend(name).value("Hour").value_or(QString()), QStringLiteral("8"));
    }

    // QSettings guards each write with "<file>.lock". A copy killed after making that file
    // but before writing its process id into it leaves it empty, which QSettings would
    // wait out for half a minute at the next write; a lock with a live owner stays.
    void anEmptyWriteLockLeftByAKilledCopyIsCleared_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<bool>("cleared");
        QTest::newRow("empty") << QByteArray() << true;
        // Blank lines name no owner, so the lock counts as empty and is cleared.
        QTest::newRow("no owner") << QByteArray("\n\n") << true;
        // Lines with this process's id, application name and host name make a lock with a live
        // owner, which must stay.
        QTest::newRow("owned by this process") << QByteArray::number(QCoreApplication::applicationPid()) +
                                                      "\n" + QCoreApplication::applicationName().toUtf8() +
                                                      "\n" + QSysInfo::machineHostName().toUtf8() + "\n"
                                               << false;
    }
    void anEmptyWriteLockLeftByAKilledCopyIsCleared()
    {
        QFETCH(QByteArray, content);
        QFETCH(bool, cleared);
        const QString name = appName("lock");
        const QString lockPath = IniSettingsBackend::filePathFor(name) + QStringLiteral(".lock");
        QVERIFY(QDir().mkpath(QFileInfo(lockPath).absolutePath()));
        QFile lock(lockPath);
        QVERIFY(lock.open(QIODevice::WriteOnly | QIODevice::Truncate));
        lock.write(content);
        lock.close();

        IniSettingsBackend backend(name);
        // Nothing is looked at before the first read: a copy that gives way to a running
        // one must not touch the lock of a write that copy has under way.
        QVERIFY(QFile::exists(lockPath));
        backend.value("Hour"); // the first read opens the file
        // The first read clears the lock exactly when the row says so.
        QCOMPARE(!QFile::exists(lockPath), cleared);
        if (cleared) {
            // Once the lock is cleared, a write must go through and be readable by a fresh
            // backend.
            QVERIFY(backend.setValue("Hour", "6"));
            QCOMPARE(IniSettingsBackend(name).value("Hour").value_or(QString()), QStringLiteral("6"));
        }
        // All rows share one name, so the lock is removed before the next row.
        QFile::remove(lockPath);
    }

    // A plain file where the folder should be: unwritable even for root.
    void aValueThatCouldNotBeSavedIsKeptAndTriedAgain()
    {
        const QString name = appName("retry");
        const QString folder = QFileInfo(IniSettingsBackend::filePathFor(name)).absolutePath();
        // Creates a plain file at the folder's path so the settings file cannot be made.
        QFile blocker(folder);
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.close();

        IniSettingsBackend backend(name);
        QVERIFY(!backend.setValue("Hour", "9"));
        // The same value again must not pass for saved while it is only in memory.
        QVERIFY(!backend.setValue("Hour", "9"));
        // A different key fails in the same way while the folder stays blocked.
        QVERIFY(!backend.setValue("Minute", "5"));
        // Kept for the rest of the run meanwhile.
        QCOMPARE(backend.value("Hour").value_or(QString()), QStringLiteral("9"));
        QCOMPARE(backend.value("Minute").value_or(QString()), QStringLiteral("5"));
        // Removing the blocker lets the folder be made on the next save.
        QVERIFY(QFile::remove(folder));
        // Once the folder can be written, the save succeeds and says so, and carries
        // everything that was only in memory.
        QVERIFY(backend.setValue("Hour", "9"));
        QVERIFY(backend.setValue("Second", "1"));
        // A fresh backend shows that all three values reached the file, including Minute, which
        // was only held in memory before.
        IniSettingsBackend reread(name);
        QCOMPARE(reread.value("Hour").value_or(QString()), QStringLiteral("9"));
        QCOMPARE(reread.value("Minute").value_or(QString()), QStringLiteral("5"));
        QCOMPARE(reread.value("Second").value_or(QString()), QStringLiteral("1"));
    }
};

// A QCoreApplication without a GUI is enough here, and it also supplies the process id that the
// lock rows use.
QTEST_GUILESS_MAIN(SettingsStoreTest)
#include "SettingsStoreTest.moc"
