/*
 * Drives ParseCommandLine through tables of argument lists and checks the chosen Action, the exit
 * status and the text it would print. Further tests check the parsed history count and format,
 * whether a platform was named, and the two display messages. Those message tests supply the
 * environment through a lambda over a QMap, so no real variable is read. A rule holds throughout:
 * actions that go on to work carry empty text. Help, version and usage errors carry text ending in
 * a newline, and usage errors exit with 2 and repeat the whole usage.
 */
#include "cli/CommandLine.h"
#include "core/app/AppInfo.h"

#include <QMap>
#include <QtTest>

using namespace augurix;
using Action = CommandLine::Action;

// Registers Action with the meta-type system, so it can be a QTest data column and be read back
// with QFETCH.
Q_DECLARE_METATYPE(augurix::CommandLine::Action)

class CommandLineTest : public QObject {
    Q_OBJECT

private slots:
    void parse_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<Action>("action");
        QTest::addColumn<int>("status");
        // textHas is a piece the printed text must contain; an empty one asks nothing of the text.
        QTest::addColumn<QString>("textHas");

        QTest::newRow("nothing") << QStringList{} << Action::Run << 0 << QString();
        QTest::newRow("startup marker") << QStringList{"/STARTUP"} << Action::Run << 0 << QString();
        // The marker is matched without regard to case and even inside a longer argument. "/START"
        // below is still refused, so the whole marker has to appear.
        QTest::newRow("marker in lower case") << QStringList{"/startup"} << Action::Run << 0 << QString();
        QTest::newRow("marker inside a longer word")
            << QStringList{"x/StartUpy"} << Action::Run << 0 << QString();
        // Options Qt itself takes pass through and leave the action at Run, whether the value is a
        // separate argument or joined with "=".
        QTest::newRow("marker after a Qt option")
            << QStringList{"-style", "Fusion", "/STARTUP"} << Action::Run << 0 << QString();
        QTest::newRow("Qt option with its value")
            << QStringList{"-platform", "offscreen"} << Action::Run << 0 << QString();
        QTest::newRow("Qt option joined to its value")
            << QStringList{"-style=Fusion"} << Action::Run << 0 << QString();
        QTest::newRow("Qt flag, two dashes") << QStringList{"--reverse"} << Action::Run << 0 << QString();

        QTest::newRow("help") << QStringList{"--help"} << Action::Help << 0 << QString("--today");
        QTest::newRow("help, short") << QStringList{"-h"} << Action::Help << 0 << QString("Usage: Prog");
        // Help is chosen when --version also appears, and the usage it prints names --version as
        // well.
        QTest::newRow("help wins over version")
            << QStringList{"--version", "--help"} << Action::Help << 0 << QString("--version");
        QTest::newRow("help with the marker")
            << QStringList{"/STARTUP", "--help"} << Action::Help << 0 << QString("/STARTUP");
        // The version text is one line, closed by a newline.
        QTest::newRow("version") << QStringList{"--version"} << Action::Version << 0
                                 << QString("KV Free Augurix " AUGURIX_VERSION "\n");
        QTest::newRow("today") << QStringList{"--today"} << Action::Today << 0 << QString();
        QTest::newRow("today from the autostart entry")
            << QStringList{"--today", "/STARTUP"} << Action::Today << 0 << QString();

        QTest::newRow("history, all") << QStringList{"--history"} << Action::History << 0 << QString();
        // --format is valid only together with --history, in either order. Alone it is a usage
        // error with status 2.
        QTest::newRow("format without history") << QStringList{"--format=csv"} << Action::UsageError << 2
                                                << QString("--format goes with --history");
        QTest::newRow("unknown format") << QStringList{"--history", "--format=xml"} << Action::UsageError << 2
                                        << QString("'xml' is not a format for --history");
        QTest::newRow("format without its value")
            << QStringList{"--history", "--format"} << Action::UsageError << 2 << QString("needs a value");
        // Only one count is taken. A second number is an unexpected argument, even after --format.
        QTest::newRow("count twice") << QStringList{"--history", "3", "--format=csv", "4"}
                                     << Action::UsageError << 2 << QString("unexpected argument '4'");
        QTest::newRow("word after the format") << QStringList{"--history", "--format=csv", "ten"}
                                               << Action::UsageError << 2 << QString("'ten' is not a number");
        QTest::newRow("history with a count")
            << QStringList{"--history", "7"} << Action::History << 0 << QString();
        QTest::newRow("history, count joined")
            << QStringList{"--history=12"} << Action::History << 0 << QString();
        QTest::newRow("history before the marker")
            << QStringList{"--history", "/STARTUP"} << Action::History << 0 << QString();
        // A count must be a positive whole number. 0 and words are refused, and "-3" reads as an
        // unknown option because of its leading dash. "99999999999", beyond the range of an int,
        // is refused with the text echoed.
        QTest::newRow("history, count of 0") << QStringList{"--history", "0"} << Action::UsageError << 2
                                             << QString("'0' is not a number of cards for --history");
        QTest::newRow("history, word for a count")
            << QStringList{"--history", "ten"} << Action::UsageError << 2 << QString("'ten' is not a number");
        QTest::newRow("history, empty joined count")
            << QStringList{"--history="} << Action::UsageError << 2 << QString("'' is not a number");
        QTest::newRow("history, negative count")
            << QStringList{"--history", "-3"} << Action::UsageError << 2 << QString("unknown option '-3'");
        QTest::newRow("history, count too large")
            << QStringList{"--history", "99999999999"} << Action::UsageError << 2 << QString("'99999999999'");
        // --today with --history, and --history with --decks, are refused together. The startup
        // marker may go with any of them.
        QTest::newRow("history and today") << QStringList{"--today", "--history"} << Action::UsageError << 2
                                           << QString("cannot be used together");
        QTest::newRow("decks") << QStringList{"--decks", "/STARTUP"} << Action::Decks << 0 << QString();
        QTest::newRow("decks and history") << QStringList{"--history", "--decks"} << Action::UsageError << 2
                                           << QString("cannot be used together");
        QTest::newRow("unknown long option")
            << QStringList{"--bogus"} << Action::UsageError << 2 << QString("unknown option '--bogus'");
        // An unknown option is reported even beside --help, so a usage error outranks help.
        QTest::newRow("unknown option beside help")
            << QStringList{"--help", "-x"} << Action::UsageError << 2 << QString("unknown option '-x'");
        QTest::newRow("unknown slash option")
            << QStringList{"/START"} << Action::UsageError << 2 << QString("unknown option '/START'");
        // A flag that takes no value refuses one joined with "=". A plain word or a lone dash is
        // refused too.
        QTest::newRow("value on a flag")
            << QStringList{"--today=yes"} << Action::UsageError << 2 << QString("'--today=yes'");
        QTest::newRow("plain word") << QStringList{"tomorrow"} << Action::UsageError << 2
                                    << QString("unexpected argument");
        QTest::newRow("lone dash") << QStringList{"-"} << Action::UsageError << 2 << QString("'-'");
        // -platform needs its value, just as --format does.
        QTest::newRow("Qt option without its value")
            << QStringList{"-platform"} << Action::UsageError << 2 << QString("needs a value");
    }
    void parse()
    {
        QFETCH(QStringList, arguments);
        QFETCH(Action, action);
        QFETCH(int, status);
        QFETCH(QString, textHas);

        const CommandLine line = ParseCommandLine(arguments, QStringLiteral("Prog"));
        QCOMPARE(line.action, action);
        QCOMPARE(line.exitStatus, status);
        QVERIFY2(line.text.contains(textHas), qPrintable(line.text));
        // Usage errors start with the program name and a colon, then carry the full usage text for
        // that same name.
        if (action == Action::UsageError) {
            QVERIFY(line.text.startsWith(QStringLiteral("Prog: ")));
            QVERIFY(line.text.contains(UsageText(QStringLiteral("Prog"))));
        }
        // Actions that go on to work print nothing here. Help, version and errors all print text
        // ending in a newline.
        if (action == Action::Run || action == Action::Today || action == Action::History ||
            action == Action::Decks)
            QVERIFY(line.text.isEmpty());
        else
            QVERIFY(line.text.endsWith(QLatin1Char('\n')));
    }

    void historyCount_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<int>("count"); // -1: all
        QTest::newRow("none") << QStringList{"--history"} << -1;
        QTest::newRow("separate") << QStringList{"--history", "7"} << 7;
        QTest::newRow("joined") << QStringList{"--history=12"} << 12;
        QTest::newRow("marker after") << QStringList{"--history", "/STARTUP"} << -1;
        // The count may follow --format and its value. --format with a separate value may also
        // come before --history.
        QTest::newRow("count after the format") << QStringList{"--history", "--format=json", "5"} << 5;
        QTest::newRow("format before history") << QStringList{"--format", "md", "--history", "2"} << 2;
    }
    void historyCount()
    {
        QFETCH(QStringList, arguments);
        QFETCH(int, count);
        const CommandLine line = ParseCommandLine(arguments, QStringLiteral("Prog"));
        QCOMPARE(line.action, Action::History);
        // value_or(-1) folds a missing count into the same int column.
        QCOMPARE(line.historyCount.value_or(-1), count);
    }

    void historyFormat_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<int>("format"); // -1: the plain listing
        QTest::newRow("none") << QStringList{"--history"} << -1;
        QTest::newRow("csv") << QStringList{"--history", "--format=csv"} << int(ExportFormat::Csv);
        QTest::newRow("json, separate")
            << QStringList{"--history", "--format", "json"} << int(ExportFormat::Json);
        // Format names are matched without regard to case, and both "markdown" and "md" give
        // Markdown.
        QTest::newRow("markdown") << QStringList{"--format=markdown", "--history"}
                                  << int(ExportFormat::Markdown);
        QTest::newRow("md, capitals")
            << QStringList{"--history", "--format=MD"} << int(ExportFormat::Markdown);
    }
    void historyFormat()
    {
        QFETCH(QStringList, arguments);
        QFETCH(int, format);
        const CommandLine line = ParseCommandLine(arguments, QStringLiteral("Prog"));
        QCOMPARE(line.action, Action::History);
        QCOMPARE(line.historyFormat ? int(*line.historyFormat) : -1, format);
    }

    void platformOnTheLineCountsAsADisplay()
    {
        // Both "-platform value" and "--platform=value" set platformGiven. The word "platform"
        // given as another option's value does not.
        QVERIFY(ParseCommandLine({"-platform", "offscreen"}, "Prog").platformGiven);
        QVERIFY(ParseCommandLine({"--platform=offscreen"}, "Prog").platformGiven);
        QVERIFY(!ParseCommandLine({"-style", "platform"}, "Prog").platformGiven);
    }

    void missingDisplay_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("display");
        QTest::addColumn<QString>("wayland");
        QTest::addColumn<QString>("qpa");
        QTest::addColumn<bool>("refused");

        // The run is refused only when DISPLAY, WAYLAND_DISPLAY and QT_QPA_PLATFORM are all empty
        // and no -platform is on the line. The startup marker earns no exception.
        QTest::newRow("nothing at all") << QStringList{} << ""
                                        << ""
                                        << "" << true;
        QTest::newRow("X display") << QStringList{} << ":0"
                                   << ""
                                   << "" << false;
        QTest::newRow("Wayland display") << QStringList{} << ""
                                         << "wayland-0"
                                         << "" << false;
        QTest::newRow("platform from the environment") << QStringList{} << ""
                                                       << ""
                                                       << "offscreen" << false;
        QTest::newRow("platform on the line") << QStringList{"-platform", "offscreen"} << ""
                                              << ""
                                              << "" << false;
        QTest::newRow("autostart without a display") << QStringList{"/STARTUP"} << ""
                                                     << ""
                                                     << "" << true;
    }
    void missingDisplay()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QString, display);
        QFETCH(QString, wayland);
        QFETCH(QString, qpa);
        QFETCH(bool, refused);

        const QMap<QString, QString> environment{
            {"DISPLAY", display}, {"WAYLAND_DISPLAY", wayland}, {"QT_QPA_PLATFORM", qpa}};
        // The lambda looks each requested name up in the QMap, so a name left out would read as an
        // empty string.
        const auto message =
            MissingDisplayMessage(ParseCommandLine(arguments, "Prog"), [&](const char *name) {
                return environment.value(QString::fromLatin1(name));
            });
        QCOMPARE(message.has_value(), refused);
        if (refused) {
            // One sentence on one line that says what to do instead.
            QCOMPARE(message->count(QLatin1Char('\n')), 1);
            QVERIFY(message->endsWith(QLatin1Char('\n')));
            QVERIFY(message->contains(QStringLiteral("--today")));
        }
    }

    void unreachableDisplayNamesIt_data()
    {
        QTest::addColumn<QString>("display");
        QTest::addColumn<QString>("wayland");
        QTest::addColumn<QString>("qpa");
        QTest::addColumn<QString>("named");

        // The display named follows QT_QPA_PLATFORM. Empty or xcb names DISPLAY, and a wayland
        // plugin names WAYLAND_DISPLAY, even with options after a colon. Any other plugin is named
        // itself, and with nothing set no name appears.
        QTest::newRow("X display") << ":7"
                                   << ""
                                   << ""
                                   << "on the display \":7\";";
        QTest::newRow("X display, plugin named") << ":7"
                                                 << "wayland-1"
                                                 << "xcb"
                                                 << "on the display \":7\";";
        QTest::newRow("Wayland") << ":7"
                                 << "wayland-1"
                                 << "wayland"
                                 << "on the display \"wayland-1\";";
        QTest::newRow("Wayland with options") << ""
                                              << "wayland-1"
                                              << "wayland-egl:foo"
                                              << "on the display \"wayland-1\";";
        QTest::newRow("other plugin") << ":7"
                                      << ""
                                      << "nosuch"
                                      << "on the display platform \"nosuch\";";
        QTest::newRow("nothing named") << ""
                                       << ""
                                       << ""
                                       << "on the display;";
    }
    void unreachableDisplayNamesIt()
    {
        QFETCH(QString, display);
        QFETCH(QString, wayland);
        QFETCH(QString, qpa);
        QFETCH(QString, named);

        const QMap<QString, QString> environment{
            {"DISPLAY", display}, {"WAYLAND_DISPLAY", wayland}, {"QT_QPA_PLATFORM", qpa}};
        const QString message = UnreachableDisplayMessage(
            [&](const char *name) { return environment.value(QString::fromLatin1(name)); });
        QVERIFY2(message.contains(named), qPrintable(message));
        QCOMPARE(message.count(QLatin1Char('\n')), 1);
        // Every variant ends with the same hint about --today and stays on a single line.
        QVERIFY(message.endsWith(QStringLiteral("--today prints the card of the day without one.\n")));
    }
};

QTEST_GUILESS_MAIN(CommandLineTest)
#include "CommandLineTest.moc"
