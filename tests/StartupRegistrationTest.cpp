/*
 * Checks StartupRegistration with fake autostart entries and dialogs, then XdgAutostartEntry
 * against real files in a temporary XDG_CONFIG_HOME made fresh before each test. The fake records
 * which program and argument were registered and which messages were shown, and each failure must
 * appear as one message carrying the error number. The helpers in the anonymous namespace read an
 * entry back the way a session would: unescapeString undoes the file's escapes, parseExec splits
 * the result into arguments, and entryValue fetches a raw value, so awkward program paths can be
 * shown to round-trip.
 */
#include "core/settings/StartupRegistration.h"
#include "platform/fake/FakeAutostartEntry.h"
#include "platform/fake/FakeDialogs.h"
#include "platform/linux/XdgAutostartEntry.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QSettings>
#include <QTemporaryDir>
#include <QtTest>

#include <optional>

#include <cerrno>

using namespace augurix;

namespace {

// The name used for registration; the real backend stores it as kApp.desktop in the autostart
// folder.
const QString kApp = QStringLiteral("KVFreeAugurix");

// The string escapes every value of a desktop entry file may carry.
std::optional<QString> unescapeString(const QString &value)
{
    QString line;
    for (qsizetype i = 0; i < value.size(); ++i) {
        // A backslash that is the last character is kept as it stands.
        if (value[i] != QLatin1Char('\\') || i + 1 == value.size()) {
            line += value[i];
            continue;
        }
        // For example a\sb becomes "a b"; any escape other than s, n, t, r or a backslash makes
        // the whole value unreadable.
        const QChar next = value[++i];
        switch (next.unicode()) {
        case 's':
            line += QLatin1Char(' ');
            break;
        case 'n':
            line += QLatin1Char('\n');
            break;
        case 't':
            line += QLatin1Char('\t');
            break;
        case 'r':
            line += QLatin1Char('\r');
            break;
        case '\\':
            line += QLatin1Char('\\');
            break;
        default:
            return std::nullopt;
        }
    }
    return line;
}

// Reads an Exec value the way a session starts it: first the string escapes of the
// file, then the quoting rules of the command line, then the %% escape. Returns no
// arguments at all for a value a launcher would reject.
QStringList parseExec(const QString &value)
{
    // An empty list never equals the two arguments the tests expect, so a rejected value fails
    // them.
    const std::optional<QString> unescaped = unescapeString(value);
    if (!unescaped)
        return {};
    const QString line = *unescaped;

    // Outside quotes, any of these characters rejects the line; a space is handled first as a
    // separator, and a double quote opens quoting only at the start of an argument.
    const QStringView reserved = u" \t\n\"'\\><~|&;$*?#()`";
    // Inside quotes, a backslash may precede only one of these four characters.
    const QStringView escapable = u"\"`$\\";
    QStringList arguments;
    QString current;
    bool inArgument = false;
    bool quoted = false;
    for (qsizetype i = 0; i < line.size(); ++i) {
        const QChar c = line[i];
        if (quoted) {
            if (c == QLatin1Char('\\')) {
                if (i + 1 == line.size() || !escapable.contains(line[i + 1]))
                    return {};
                current += line[++i];
            } else if (c == QLatin1Char('"')) {
                // Closing the quote leaves the argument open, so text right after it joins the
                // same argument: "a b"c gives a bc.
                quoted = false;
            } else {
                current += c;
            }
        } else if (c == QLatin1Char(' ')) {
            if (inArgument)
                arguments << current;
            current.clear();
            inArgument = false;
        } else if (c == QLatin1Char('"') && !inArgument) {
            quoted = true;
            inArgument = true;
        } else if (reserved.contains(c)) {
            return {}; // a reserved character outside quotes
        } else {
            current += c;
            inArgument = true;
        }
    }
    // An unclosed quote rejects the whole line.
    if (quoted)
        return {};
    if (inArgument)
        arguments << current;

    // After splitting, %% becomes % and any other percent sign, such as %f or a trailing %,
    // rejects the line: 100%% gives 100%.
    for (QString &argument : arguments) {
        QString plain;
        for (qsizetype i = 0; i < argument.size(); ++i) {
            if (argument[i] != QLatin1Char('%')) {
                plain += argument[i];
            } else if (i + 1 < argument.size() && argument[i + 1] == QLatin1Char('%')) {
                plain += QLatin1Char('%');
                ++i;
            } else {
                return {}; // a field code the program never asked for
            }
        }
        argument = plain;
    }
    return arguments;
}

// A value exactly as written, without QSettings' own unescaping.
QString entryValue(const QString &file, const QByteArray &key)
{
    QFile desktop(file);
    if (!desktop.open(QIODevice::ReadOnly))
        return {};
    // Only the first line starting with key= counts; matching from the line start keeps Exec from
    // matching TryExec, and a missing file or key gives an empty string.
    for (const QByteArray &line : desktop.readAll().split('\n'))
        if (line.startsWith(key + '='))
            return QString::fromUtf8(line.mid(key.size() + 1));
    return {};
}

QString execLine(const QString &file)
{
    // Exec is read raw because QSettings would apply its own unescaping.
    return entryValue(file, "Exec");
}

} // namespace

class StartupRegistrationTest : public QObject {
    Q_OBJECT

private:
    // Held by pointer so init can replace it with a fresh folder before every test.
    std::unique_ptr<QTemporaryDir> m_config;

    QString autostartFolder() const { return m_config->path() + QStringLiteral("/autostart"); }
    QString entryFile() const
    {
        return autostartFolder() + QLatin1Char('/') + kApp + QStringLiteral(".desktop");
    }

private slots:
    void init()
    {
        m_config = std::make_unique<QTemporaryDir>();
        QVERIFY(m_config->isValid());
        // Points XdgAutostartEntry at the new folder, where filePathFor must then resolve.
        qputenv("XDG_CONFIG_HOME", m_config->path().toUtf8());
    }

    void registerWritesOrRemovesTheEntry()
    {
        FakeAutostartEntry entry;
        FakeDialogs dialogs;
        StartupRegistration startup(entry, dialogs);

        startup.RegisterStartup(kApp, QStringLiteral("/opt/augurix/KVFreeAugurix"), true);
        // The fake records the program followed by /STARTUP as its argument.
        QCOMPARE(entry.entries.value(kApp), (QStringList{"/opt/augurix/KVFreeAugurix", "/STARTUP"}));
        QVERIFY(startup.StartupEntryExists(kApp));
        QVERIFY(!startup.StartupEntryExists(QStringLiteral("OtherName")));

        startup.RegisterStartup(kApp, QStringLiteral("/opt/augurix/KVFreeAugurix"), false);
        QVERIFY(!startup.StartupEntryExists(kApp));
        // Removing what is not there is no error.
        startup.RegisterStartup(kApp, QStringLiteral("/opt/augurix/KVFreeAugurix"), false);
        // No step here, including removing an entry that is absent, shows a message.
        QVERIFY(dialogs.shown.isEmpty());
    }

    void failuresAreReported_data()
    {
        QTest::addColumn<int>("failure");
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("text");
        // The errno value is shown as a decimal number with a CRLF ending, under the program's
        // title and with no icon.
        QTest::newRow("opening") << int(AutostartEntry::Failure::Opening) << EACCES
                                 << QStringLiteral("Error 13 opening key\r\n");
        QTest::newRow("setting") << int(AutostartEntry::Failure::Setting) << ENOSPC
                                 << QStringLiteral("Error 28 setting key\r\n");
    }
    void failuresAreReported()
    {
        QFETCH(int, failure);
        QFETCH(int, code);
        QFETCH(QString, text);
        FakeAutostartEntry entry;
        FakeDialogs dialogs;
        // Makes the fake's next operation fail with this kind and code.
        entry.nextResult = {AutostartEntry::Failure(failure), code};
        StartupRegistration(entry, dialogs)
            .RegisterStartup(kApp, QStringLiteral("/usr/bin/KVFreeAugurix"), true);
        QCOMPARE(dialogs.shown.size(), 1);
        QCOMPARE(dialogs.shown[0].title, QStringLiteral("KV Free Augurix"));
        QCOMPARE(dialogs.shown[0].text, text);
        QCOMPARE(dialogs.shown[0].icon, Dialogs::Icon::None);
        QVERIFY(!dialogs.shown[0].question);
    }

    void startupArgument_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<bool>("fromSession");
        // /STARTUP is found case-insensitively anywhere inside any single argument, but never
        // across two arguments.
        QTest::newRow("as written") << QStringList{"/STARTUP"} << true;
        QTest::newRow("lower case") << QStringList{"/startup"} << true;
        QTest::newRow("mixed case") << QStringList{"/StartUp"} << true;
        QTest::newRow("inside a longer text") << QStringList{"x/STARTUPy"} << true;
        QTest::newRow("after another argument") << QStringList{"-style", "fusion", "/STARTUP"} << true;
        QTest::newRow("none") << QStringList{} << false;
        QTest::newRow("shorter") << QStringList{"/START"} << false;
        QTest::newRow("without the slash") << QStringList{"STARTUP"} << false;
        QTest::newRow("split over two") << QStringList{"/", "STARTUP"} << false;
    }
    void startupArgument()
    {
        QFETCH(QStringList, arguments);
        QFETCH(bool, fromSession);
        QCOMPARE(StartupRegistration::IsStartupStart(arguments), fromSession);
    }

    void xdgEntryLifecycle()
    {
        XdgAutostartEntry entry;
        QCOMPARE(XdgAutostartEntry::filePathFor(kApp), entryFile());
        QVERIFY(!entry.exists(kApp));
        QCOMPARE(
            entry.write(kApp, QStringLiteral("/usr/bin/KVFreeAugurix"), QStringLiteral("/STARTUP")).failure,
            AutostartEntry::Failure::None);
        QVERIFY(entry.exists(kApp));
        // No temporary .new file is left once the write succeeds.
        QVERIFY(!QFile::exists(entryFile() + QStringLiteral(".new")));

        // Type and Name are read through QSettings, while Exec is checked raw.
        QSettings desktop(entryFile(), QSettings::IniFormat);
        desktop.beginGroup(QStringLiteral("Desktop Entry"));
        QCOMPARE(desktop.value("Type").toString(), QStringLiteral("Application"));
        QCOMPARE(desktop.value("Name").toString(), QStringLiteral("KV Free Augurix"));
        QCOMPARE(execLine(entryFile()), QStringLiteral("/usr/bin/KVFreeAugurix /STARTUP"));

        // Replacing keeps one entry, under the one name.
        QCOMPARE(
            entry.write(kApp, QStringLiteral("/opt/a/KVFreeAugurix"), QStringLiteral("/STARTUP")).failure,
            AutostartEntry::Failure::None);
        // After replacing, the folder holds only the one entry file.
        QCOMPARE(QDir(autostartFolder()).entryList(QDir::Files),
                 QStringList{kApp + QStringLiteral(".desktop")});

        entry.remove(kApp);
        QVERIFY(!entry.exists(kApp));
        // Removing an entry that is already gone leaves it absent without error.
        entry.remove(kApp);
        QVERIFY(!entry.exists(kApp));
    }

    void hostilePathsRoundTrip_data()
    {
        QTest::addColumn<QString>("program");
        QTest::newRow("blank") << QStringLiteral("/home/ann/KV Free Augurix/KVFreeAugurix");
        QTest::newRow("dollar") << QStringLiteral("/home/ann/$HOME/KVFreeAugurix");
        QTest::newRow("double quote") << QStringLiteral("/home/ann/say \"hi\"/KVFreeAugurix");
        QTest::newRow("backtick") << QStringLiteral("/home/ann/`reboot`/KVFreeAugurix");
        // Holds one single and one doubled backslash, both of which must survive two layers of
        // escaping.
        QTest::newRow("backslash") << QStringLiteral("/home/ann/back\\slash\\\\/KVFreeAugurix");
        // %f and %% must come back as written, not be treated as field codes or escapes.
        QTest::newRow("percent") << QStringLiteral("/home/ann/100%/%f%%u/KVFreeAugurix");
        QTest::newRow("single quote") << QStringLiteral("/home/ann/ann's apps/KVFreeAugurix");
        QTest::newRow("tab") << QStringLiteral("/home/ann/a\tb/KVFreeAugurix");
        QTest::newRow("everything") << QStringLiteral(
            "/tmp/ $ \" ` \\ % ' ; | & < > ~ * ? # ( ) /KVFreeAugurix");
        QTest::newRow("not ASCII") << QStringLiteral("/home/zoë/Programme/KVFreeAugurix");
    }
    void hostilePathsRoundTrip()
    {
        QFETCH(QString, program);
        XdgAutostartEntry entry;
        QCOMPARE(entry.write(kApp, program, QStringLiteral("/STARTUP")).failure,
                 AutostartEntry::Failure::None);
        // The entry must parse back to exactly the program and /STARTUP, whatever characters the
        // path holds.
        QCOMPARE(parseExec(execLine(entryFile())), (QStringList{program, QStringLiteral("/STARTUP")}));
        // Once the program is gone the session skips the entry.
        QCOMPARE(unescapeString(entryValue(entryFile(), "TryExec")).value_or(QString()), program);

        const QString validator = QStringLiteral("/usr/bin/desktop-file-validate");
        // Without the tool only the validation is skipped; the round-trip checks above have
        // already run.
        if (!QFile::exists(validator))
            QSKIP("desktop-file-validate is not installed");
        QProcess validate;
        validate.start(validator, {entryFile()});
        QVERIFY(validate.waitForFinished(30000));
        const QString said =
            QString::fromUtf8(validate.readAllStandardOutput() + validate.readAllStandardError());
        // Passes only on exit code 0 with no error in the output, which is printed on failure.
        QVERIFY2(validate.exitCode() == 0 && !said.contains(QLatin1String("error")), qPrintable(said));
    }

    void xdgFailuresCarryTheErrorNumber()
    {
        FakeDialogs dialogs;
        XdgAutostartEntry entry;
        StartupRegistration startup(entry, dialogs);

        // The folder cannot be made: a plain file stands in its place.
        {
            // A plain file where the folder belongs makes creating it fail with ENOTDIR, reported
            // as opening.
            QFile blocker(autostartFolder());
            QVERIFY(blocker.open(QIODevice::WriteOnly));
        }
        startup.RegisterStartup(kApp, QStringLiteral("/usr/bin/KVFreeAugurix"), true);
        QCOMPARE(dialogs.shown.size(), 1);
        QCOMPARE(dialogs.shown.last().text, QStringLiteral("Error %1 opening key\r\n").arg(ENOTDIR));
        QVERIFY(QFile::remove(autostartFolder()));

        // The temporary file cannot be written.
        QVERIFY(QDir().mkpath(entryFile() + QStringLiteral(".new")));
        startup.RegisterStartup(kApp, QStringLiteral("/usr/bin/KVFreeAugurix"), true);
        QCOMPARE(dialogs.shown.size(), 2);
        QCOMPARE(dialogs.shown.last().text, QStringLiteral("Error %1 setting key\r\n").arg(EISDIR));
        QVERIFY(!entry.exists(kApp));
        QVERIFY(QDir(entryFile() + QStringLiteral(".new")).removeRecursively());

        // The rename fails: a folder that is not empty holds the entry's name.
        QVERIFY(QDir().mkpath(entryFile() + QStringLiteral("/inside")));
        startup.RegisterStartup(kApp, QStringLiteral("/usr/bin/KVFreeAugurix"), true);
        QCOMPARE(dialogs.shown.size(), 3);
        QVERIFY(dialogs.shown.last().text.endsWith(QLatin1String(" setting key\r\n")));
        QVERIFY(!QFile::exists(entryFile() + QStringLiteral(".new")));
    }
};

// Runs the tests under a QCoreApplication without a GUI.
QTEST_GUILESS_MAIN(StartupRegistrationTest)
#include "StartupRegistrationTest.moc"
