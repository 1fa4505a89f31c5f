#include "cli/CommandLine.h"

#include "core/app/AppInfo.h"
#include "core/settings/SettingsStore.h"

#include <algorithm>

namespace augurix {

namespace {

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
const QStringList kQtFlags = {QStringLiteral("reverse")};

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
    const QString name = argument.mid(argument.startsWith(QStringLiteral("--")) ? 2 : 1);
    return name.section(QLatin1Char('='), 0, 0);
}

const QString kHistoryOption = QStringLiteral("--history");
const QString kFormatOption = QStringLiteral("--format");

// The N of "--history N": a whole number from 1 up.
std::optional<int> HistoryCount(const QString &text)
{
    int count = 0;
    if (!ParseWholeNumber(text, count) || count < 1)
        return std::nullopt;
    return count;
}

} // namespace

CommandLine ParseCommandLine(const QStringList &arguments, const QString &programName)
{
    bool help = false;
    bool version = false;
    bool today = false;
    bool history = false;
    std::optional<int> historyCount;
    std::optional<ExportFormat> format;
    bool platformGiven = false;

    for (qsizetype i = 0; i < arguments.size(); ++i) {
        const QString &argument = arguments.at(i);
        if (argument.contains(kStartupMarker, Qt::CaseInsensitive)) {
            // The autostart entry's marker, wherever it stands and even inside a longer
            // word: left on the line for the main window's load.
        } else if (argument == QStringLiteral("--help") || argument == QStringLiteral("-h")) {
            help = true;
        } else if (argument == QStringLiteral("--version")) {
            version = true;
        } else if (argument == QStringLiteral("--today")) {
            today = true;
        } else if (argument == kHistoryOption || argument.startsWith(kHistoryOption + QLatin1Char('='))) {
            history = true;
            QString count = argument.mid(kHistoryOption.size() + 1);
            const bool countFollows = i + 1 < arguments.size() &&
                                      !arguments.at(i + 1).startsWith(QLatin1Char('-')) &&
                                      !arguments.at(i + 1).startsWith(QLatin1Char('/'));
            if (argument == kHistoryOption && countFollows)
                count = arguments.at(++i);
            if (argument != kHistoryOption || countFollows) {
                historyCount = HistoryCount(count);
                if (!historyCount)
                    return UsageError(
                        programName,
                        QStringLiteral("'%1' is not a number of cards for --history").arg(count));
            }
        } else if (argument == kFormatOption || argument.startsWith(kFormatOption + QLatin1Char('='))) {
            QString name = argument.mid(kFormatOption.size() + 1);
            if (argument == kFormatOption) {
                if (i + 1 == arguments.size())
                    return UsageError(programName, QStringLiteral("option '%1' needs a value").arg(argument));
                name = arguments.at(++i);
            }
            format = ParseExportFormat(name);
            if (!format)
                return UsageError(
                    programName,
                    QStringLiteral("'%1' is not a format for --history (csv, json or markdown)").arg(name));
        } else if (argument.startsWith(QLatin1Char('-')) && argument.size() > 1) {
            const QString name = QtOptionName(argument);
            if (kQtFlags.contains(name))
                continue;
            if (!kQtOptionsWithValue.contains(name))
                return UsageError(programName, QStringLiteral("unknown option '%1'").arg(argument));
            if (name == QStringLiteral("platform"))
                platformGiven = true;
            if (argument.contains(QLatin1Char('=')))
                continue;
            if (i + 1 == arguments.size())
                return UsageError(programName, QStringLiteral("option '%1' needs a value").arg(argument));
            ++i;
        } else if (argument.startsWith(QLatin1Char('/'))) {
            return UsageError(programName, QStringLiteral("unknown option '%1'").arg(argument));
        } else if (history && !historyCount) {
            // "--history --format=csv 10": the count after the format.
            historyCount = HistoryCount(argument);
            if (!historyCount)
                return UsageError(
                    programName, QStringLiteral("'%1' is not a number of cards for --history").arg(argument));
        } else {
            return UsageError(programName, QStringLiteral("unexpected argument '%1'").arg(argument));
        }
    }

    CommandLine result;
    result.platformGiven = platformGiven;
    if (help) {
        result.action = CommandLine::Action::Help;
        result.text = HelpText(programName);
    } else if (version) {
        result.action = CommandLine::Action::Version;
        result.text = VersionText();
    } else if (format && !history) {
        return UsageError(programName, QStringLiteral("--format goes with --history"));
    } else if (today && history) {
        return UsageError(programName, QStringLiteral("--today and --history cannot be used together"));
    } else if (today) {
        result.action = CommandLine::Action::Today;
    } else if (history) {
        result.action = CommandLine::Action::History;
        result.historyCount = historyCount;
        result.historyFormat = format;
    }
    return result;
}

QString UsageText(const QString &programName)
{
    return QStringLiteral(
               "Usage: %1 [--today | --history [--format=FORMAT] [N] | --help | --version] [/STARTUP]\n"
               "Try '%1 --help' for more information.\n")
        .arg(programName);
}

QString HelpText(const QString &programName)
{
    return QStringLiteral(
               "Usage: %1 [--today | --history [--format=FORMAT] [N] | --help | --version] [/STARTUP]\n"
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
    return QStringLiteral(AUGURIX_TITLE " " AUGURIX_VERSION "\n"
                                        "Copyright (c) 2026 The KV Free Augurix developers\n"
                                        "License: MIT\n");
}

std::optional<QString> MissingDisplayMessage(const CommandLine &commandLine, const EnvironmentLookup &env)
{
    if (commandLine.platformGiven)
        return std::nullopt;
    for (const char *hint : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}) {
        if (!env(hint).isEmpty())
            return std::nullopt;
    }
    return QStringLiteral(AUGURIX_TITLE
                          " needs a graphical display and found none (neither DISPLAY nor "
                          "WAYLAND_DISPLAY is set); --today prints the card of the day without one.\n");
}

QString UnreachableDisplayMessage(const EnvironmentLookup &env)
{
    // QT_QPA_PLATFORM may carry options after a colon: "wayland:...".
    const QString platform = env("QT_QPA_PLATFORM").section(QLatin1Char(':'), 0, 0);
    QString where = QStringLiteral("the display");
    if (platform.isEmpty() || platform == QStringLiteral("xcb")) {
        if (!env("DISPLAY").isEmpty())
            where += QStringLiteral(" \"%1\"").arg(env("DISPLAY"));
    } else if (platform.startsWith(QStringLiteral("wayland"))) {
        if (!env("WAYLAND_DISPLAY").isEmpty())
            where += QStringLiteral(" \"%1\"").arg(env("WAYLAND_DISPLAY"));
    } else {
        where = QStringLiteral("the display platform \"%1\"").arg(platform);
    }
    return QStringLiteral(AUGURIX_TITLE " could not open a window on %1; --today prints the card of the day "
                                        "without one.\n")
        .arg(where);
}

} // namespace augurix
