#pragma once

#include "core/cards/JournalExport.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

namespace augurix {

// What the command line asks for. Everything but Run ends before any window exists.
struct CommandLine {
    enum class Action { Run, Help, Version, Today, History, Decks, UsageError };

    Action action = Action::Run;
    // A platform plugin was named on the line (-platform offscreen).
    bool platformGiven = false;
    // Help, version or usage error: the text to print, ending with a newline.
    QString text;
    // Help, Version, UsageError: the status to exit with.
    int exitStatus = 0;
    // History: how many of the last cards to print; all when not given.
    std::optional<int> historyCount;
    // History: the export format of --format; none: the plain listing.
    std::optional<ExportFormat> historyFormat;
};

// `arguments` excludes the program itself; `programName` is used in the texts.
CommandLine ParseCommandLine(const QStringList &arguments, const QString &programName);

QString HelpText(const QString &programName);
QString UsageText(const QString &programName);
QString VersionText();

// Reads an environment variable; empty when unset.
using EnvironmentLookup = std::function<QString(const char *name)>;

// The sentence to print when there is no display to open a window on, or nothing when
// Qt may try. Only the plain absence of every hint is caught here; a display that is
// named but unreachable is caught when Qt fails to open it (WindowSystemGuard).
std::optional<QString> MissingDisplayMessage(const CommandLine &commandLine, const EnvironmentLookup &env);

// The sentence for a display that was named but could not be opened, naming the display
// (or the platform plugin) that the environment chose.
QString UnreachableDisplayMessage(const EnvironmentLookup &env);

} // namespace augurix
