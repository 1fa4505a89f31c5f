/*
 * Turns the program's arguments into a CommandLine and builds the texts printed for help, version,
 * usage errors and a missing or unreachable display. ParseCommandLine walks the arguments once. It
 * sets a flag for each command, collects the count of --history and the value of --format, lets
 * Qt's own options and the autostart marker through, and returns at the first argument it cannot
 * understand. Only after the walk does it choose a single action: help comes first, then version,
 * then the checks on how the commands combine. The display messages read the environment through a
 * lookup function that the caller supplies.
 */
#include "cli/CommandLine.h"

#include "core/app/AppInfo.h"
#include "core/settings/SettingsStore.h"

#include <QCoreApplication>

#include <algorithm>

namespace augurix {

namespace {

// Matched anywhere inside an argument and in any letter case, so "/startup" and "x/STARTUPx" are
// both taken as the marker.
const QString kStartupMarker = QStringLiteral("/STARTUP");

// Qt's own options, handed on untouched to QApplication. The first group takes a value.
const QStringList kQtOptionsWithValue = {
    QStringLiteral("platform"),        QStringLiteral("platformpluginpath"),
    QStringLiteral("platformtheme"),   QStringLiteral("plugin"),
    QStringLiteral("qwindowgeometry"), QStringLiteral("qwindowicon"),
    QStringLiteral("qwindowtitle"),    QStringLiteral("display"),
    QStringLiteral("style"),           QStringLiteral("stylesheet"),
    QStringLiteral("session"),
};
// A flag takes no value, so only the flag itself is stepped over.
const QStringList kQtFlags = {QStringLiteral("reverse")};

// Every usage error exits with status 2. The text is one problem line, for example "prog: unknown
// option '-x'", followed by the whole usage text.
CommandLine UsageError(const QString &programName, const QString &problem)
{
    CommandLine result;
    result.action = CommandLine::Action::UsageError;
    result.exitStatus = 2;
    result.text = programName + QStringLiteral(": ") + problem + QLatin1Char('\n') + UsageText(programName);
    return result;
}

// "-style", "--style" and "-style=Fusion" all name Qt's option "style".
QString QtOptionName(const QString &argument)
{
    // For example, "--style=Fusion" loses two dashes to become "style=Fusion", and the part before
    // '=' is "style". "-reverse" becomes "reverse".
    const QString name = argument.mid(argument.startsWith(QStringLiteral("--")) ? 2 : 1);
    return name.section(QLatin1Char('='), 0, 0);
}

const QString kHistoryOption = QStringLiteral("--history");
const QString kFormatOption = QStringLiteral("--format");

// The N of "--history N": a whole number from 1 up.
std::optional<int> HistoryCount(const QString &text)
{
    // Zero and negative numbers are refused as well as text that is not a number.
    int count = 0;
    if (!ParseWholeNumber(text, count) || count < 1)
        return std::nullopt;
    return count;
}

} // namespace

// Flags may come in any order. The only checks made during the walk are on single arguments.
// Conflicts between commands are judged after the loop.
CommandLine ParseCommandLine(const QStringList &arguments, const QString &programName)
{
    bool help = false;
    bool version = false;
    bool today = false;
    bool history = false;
    bool decks = false;
    std::optional<int> historyCount;
    std::optional<ExportFormat> format;
    bool platformGiven = false;

    for (qsizetype i = 0; i < arguments.size(); ++i) {
        const QString &argument = arguments.at(i);
        // This test comes before every other branch, so "--help/STARTUP" counts as the marker and
        // not as a request for help.
        if (argument.contains(kStartupMarker, Qt::CaseInsensitive)) {
            // The autostart entry's marker, wherever it stands and even inside a longer
            // word: left on the line for the main window's load.
        } else if (argument == QStringLiteral("--help") || argument == QStringLiteral("-h")) {
            help = true;
        } else if (argument == QStringLiteral("--version")) {
            version = true;
        } else if (argument == QStringLiteral("--today")) {
            today = true;
        } else if (argument == QStringLiteral("--decks")) {
            decks = true;
        } else if (argument == kHistoryOption || argument.startsWith(kHistoryOption + QLatin1Char('='))) {
            history = true;
            // For "--history=12", everything after "--history=" is "12". For a bare "--history",
            // mid starts past the end and gives an empty string.
            QString count = argument.mid(kHistoryOption.size() + 1);
            // The next argument is taken as the count only when it does not look like an option or
            // the marker. "--history 5" takes 5, while "--history --today" leaves the count unset.
            const bool countFollows = i + 1 < arguments.size() &&
                                      !arguments.at(i + 1).startsWith(QLatin1Char('-')) &&
                                      !arguments.at(i + 1).startsWith(QLatin1Char('/'));
            if (argument == kHistoryOption && countFollows)
                count = arguments.at(++i);
            // A bare "--history" with nothing usable after it leaves historyCount empty. A plain
            // word later on the line can still fill it through the branch below.
            if (argument != kHistoryOption || countFollows) {
                historyCount = HistoryCount(count);
                if (!historyCount)
                    return UsageError(programName,
                                      QCoreApplication::translate(
                                          "CommandLine", "'%1' is not a number of cards for --history")
                                          .arg(count));
            }
        } else if (argument == kFormatOption || argument.startsWith(kFormatOption + QLatin1Char('='))) {
            QString name = argument.mid(kFormatOption.size() + 1);
            if (argument == kFormatOption) {
                // Unlike --history, "--format" takes the next argument whatever it looks like. So
                // "--format --today" tries "--today" as a format name.
                if (i + 1 == arguments.size())
                    return UsageError(programName,
                                      QCoreApplication::translate("CommandLine", "option '%1' needs a value")
                                          .arg(argument));
                name = arguments.at(++i);
            }
            // A later --format replaces an earlier one.
            format = ParseExportFormat(name);
            if (!format)
                return UsageError(
                    programName,
                    QCoreApplication::translate("CommandLine",
                                                "'%1' is not a format for --history (csv, json or markdown)")
                        .arg(name));
        } else if (argument.startsWith(QLatin1Char('-')) && argument.size() > 1) {
            // Any other argument that starts with a dash is treated as one of Qt's options. A lone
            // "-" is not, since it fails the size test and ends as an unexpected argument.
            const QString name = QtOptionName(argument);
            if (kQtFlags.contains(name))
                continue;
            if (!kQtOptionsWithValue.contains(name))
                return UsageError(
                    programName,
                    QCoreApplication::translate("CommandLine", "unknown option '%1'").arg(argument));
            // Remembered so that MissingDisplayMessage lets the start go on, for example with
            // "-platform offscreen".
            if (name == QStringLiteral("platform"))
                platformGiven = true;
            // "-style=Fusion" carries its own value, so nothing more is consumed.
            if (argument.contains(QLatin1Char('=')))
                continue;
            if (i + 1 == arguments.size())
                return UsageError(
                    programName,
                    QCoreApplication::translate("CommandLine", "option '%1' needs a value").arg(argument));
            // Consumes the value, so that "-style Fusion" does not report "Fusion" as an
            // unexpected argument.
            ++i;
        } else if (argument.startsWith(QLatin1Char('/'))) {
            // Only arguments starting with a slash that lack the marker reach this branch, since
            // the marker was matched first.
            return UsageError(
                programName, QCoreApplication::translate("CommandLine", "unknown option '%1'").arg(argument));
        } else if (history && !historyCount) {
            // "--history --format=csv 10": the count after the format.
            historyCount = HistoryCount(argument);
            if (!historyCount)
                return UsageError(
                    programName,
                    QCoreApplication::translate("CommandLine", "'%1' is not a number of cards for --history")
                        .arg(argument));
        } else {
            // A plain word ends up here, and so does a second count after --history already has
            // one.
            return UsageError(
                programName,
                QCoreApplication::translate("CommandLine", "unexpected argument '%1'").arg(argument));
        }
    }

    CommandLine result;
    result.platformGiven = platformGiven;
    // Help wins over any combination error, so "--help --format=csv" prints the help with status
    // 0.
    if (help) {
        result.action = CommandLine::Action::Help;
        result.text = HelpText(programName);
    } else if (version) {
        result.action = CommandLine::Action::Version;
        result.text = VersionText();
    } else if (format && !history) {
        return UsageError(programName,
                          QCoreApplication::translate("CommandLine", "--format goes with --history"));
    } else if (int(today) + int(history) + int(decks) > 1) {
        return UsageError(programName,
                          QCoreApplication::translate(
                              "CommandLine", "--today, --history and --decks cannot be used together"));
    } else if (today) {
        result.action = CommandLine::Action::Today;
    } else if (history) {
        result.action = CommandLine::Action::History;
        result.historyCount = historyCount;
        result.historyFormat = format;
    } else if (decks) {
        result.action = CommandLine::Action::Decks;
    }
    // With no command given, action stays Run and exitStatus stays 0.
    return result;
}

QString UsageText(const QString &programName)
{
    // The first line repeats the one in HelpText, so both texts show the same synopsis.
    return QCoreApplication::translate("CommandLine", "Usage: %1 [--today | --history [--format=FORMAT] [N] "
                                                      "| --decks | --help | --version] [/STARTUP]\n"
                                                      "Try '%1 --help' for more information.\n")
        .arg(programName);
}

QString HelpText(const QString &programName)
{
    //: The output of --help, for a terminal: keep the lines under 80 columns and the options,
    //: "/STARTUP" and "YYYY-MM-DD" as they are; %1 is the program's file name.
    return QCoreApplication::translate(
               "CommandLine",
               "Usage: %1 [--today | --history [--format=FORMAT] [N] | --decks | --help | --version] "
               "[/STARTUP]\n"
               "Shows a tarot card of the day: once a day, at the time you choose, a new card\n"
               "with its reading.\n"
               "\n"
               "  --today     print the current card's name and reading, then exit;\n"
               "              needs no display, draws nothing and changes nothing\n"
               "  --history [N]\n"
               "              print the last N cards of the day (all when N is not given),\n"
               "              newest first, one \"YYYY-MM-DD  Card name\" a line, then exit;\n"
               "              needs no display and changes nothing\n"
               "  --format=csv|json|markdown\n"
               "              with --history: print the journal with the notes as CSV (RFC 4180),\n"
               "              JSON or Markdown: date, card id, English name, reversed, note\n"
               "  --decks     list the installed decks of card pictures, one a line: id, name,\n"
               "              cards found out of 78 and folder; a deck that cannot be read with\n"
               "              its file, line and reason; then exit\n"
               "  -h, --help  print this help, then exit\n"
               "  --version   print the version, then exit\n"
               "  /STARTUP    a start from the session's autostart entry: with \"Start at\n"
               "              system tray\" ticked, the program starts in the notification area\n"
               "\n"
               "Qt's own options (-platform, -style, -reverse and the like) are passed on to Qt.\n"
               "\n"
               "Exit status: 0 on success, 1 when --today finds no card, the journal of past cards\n"
               "cannot be read or there is no display,\n"
               "2 for a command line that cannot be understood.\n")
        .arg(programName);
}

QString VersionText()
{
    // The two macros are joined to the adjacent literals at compile time, so both must expand to
    // string literals.
    return QStringLiteral(AUGURIX_TITLE " " AUGURIX_VERSION "\n"
                                        "Copyright (c) 2026 The KV Free Augurix developers\n"
                                        "License: MIT\n");
}

std::optional<QString> MissingDisplayMessage(const CommandLine &commandLine, const EnvironmentLookup &env)
{
    // Once a platform is named on the command line, the choice is left to Qt.
    if (commandLine.platformGiven)
        return std::nullopt;
    // If any one of the three is non-empty, Qt is allowed to try. Only when all three are empty is
    // the start refused here.
    for (const char *hint : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}) {
        if (!env(hint).isEmpty())
            return std::nullopt;
    }
    return QCoreApplication::translate("CommandLine",
                                       "%1 needs a graphical display and found none (neither DISPLAY nor "
                                       "WAYLAND_DISPLAY is set); --today prints the card of the day "
                                       "without one.")
               .arg(QStringLiteral(AUGURIX_TITLE)) +
           QLatin1Char('\n');
}

QString UnreachableDisplayMessage(const EnvironmentLookup &env)
{
    // QT_QPA_PLATFORM may carry options after a colon: "wayland:...".
    const QString platform = env("QT_QPA_PLATFORM").section(QLatin1Char(':'), 0, 0);
    // The environment variable to name is chosen by platform. An empty platform counts as xcb and
    // names DISPLAY. Any platform starting with "wayland" names WAYLAND_DISPLAY. Any other
    // platform, such as "offscreen", is named itself.
    QString display;
    if (platform.isEmpty() || platform == QStringLiteral("xcb"))
        display = env("DISPLAY");
    else if (platform.startsWith(QStringLiteral("wayland")))
        display = env("WAYLAND_DISPLAY");
    else
        return QCoreApplication::translate("CommandLine",
                                           "%1 could not open a window on the display platform \"%2\"; "
                                           "--today prints the card of the day without one.")
                   .arg(QStringLiteral(AUGURIX_TITLE), platform) +
               QLatin1Char('\n');
    // The platform is known but its variable is empty, so the message names no display.
    if (display.isEmpty())
        return QCoreApplication::translate("CommandLine",
                                           "%1 could not open a window on the display; --today prints the "
                                           "card of the day without one.")
                   .arg(QStringLiteral(AUGURIX_TITLE)) +
               QLatin1Char('\n');
    return QCoreApplication::translate("CommandLine",
                                       "%1 could not open a window on the display \"%2\"; --today prints "
                                       "the card of the day without one.")
               .arg(QStringLiteral(AUGURIX_TITLE), display) +
           QLatin1Char('\n');
}

} // namespace augurix
