#include "cli/EarlyCommands.h"

#include "cli/CommandLine.h"
#include "cli/ExportCommand.h"
#include "cli/PastCardsCommand.h"
#include "cli/TodayCard.h"
#include "platform/linux/FileCardJournal.h"
#include "platform/linux/FileNoteBook.h"
#include "platform/linux/ReadOnlySettingsFile.h"

#include <QCoreApplication>
#include <QFileInfo>

#include <cstdio>

namespace augurix {

namespace {

void Print(std::FILE *stream, const QString &text)
{
    std::fputs(text.toLocal8Bit().constData(), stream);
    std::fflush(stream);
}

int PrintToday(int argc, char **argv)
{
    // A core application only, so that no display is needed; it names the settings file
    // the way the windowed program does, after the executable.
    QCoreApplication core(argc, argv);
    const QString appName = QFileInfo(QCoreApplication::applicationFilePath()).completeBaseName();
    const ReadOnlySettingsFile settings(appName);
    const CommandOutput output = TodayCard(settings, settings.readable());
    Print(stdout, output.out);
    Print(stderr, output.err);
    return output.exitStatus;
}

int PrintPastCards(int argc, char **argv, std::optional<int> count, std::optional<ExportFormat> format)
{
    QCoreApplication core(argc, argv);
    const QString appName = QFileInfo(QCoreApplication::applicationFilePath()).completeBaseName();
    const FileCardJournal journal(appName);
    const CommandOutput output = format ? ExportCommand(journal, FileNoteBook(appName), *format, count)
                                        : PastCardsCommand(journal, count);
    Print(stdout, output.out);
    Print(stderr, output.err);
    return output.exitStatus;
}

} // namespace

std::optional<int> RunEarlyCommands(int argc, char **argv)
{
    QStringList arguments;
    for (int i = 1; i < argc; ++i)
        arguments.append(QString::fromLocal8Bit(argv[i]));
    const QString programName = QFileInfo(QString::fromLocal8Bit(argc > 0 ? argv[0] : "")).fileName();
    const CommandLine line =
        ParseCommandLine(arguments, programName.isEmpty() ? QStringLiteral("KVFreeAugurix") : programName);

    switch (line.action) {
    case CommandLine::Action::Help:
    case CommandLine::Action::Version:
        Print(stdout, line.text);
        return line.exitStatus;
    case CommandLine::Action::UsageError:
        Print(stderr, line.text);
        return line.exitStatus;
    case CommandLine::Action::Today:
        return PrintToday(argc, argv);
    case CommandLine::Action::History:
        return PrintPastCards(argc, argv, line.historyCount, line.historyFormat);
    case CommandLine::Action::Run:
        break;
    }

    const auto noDisplay =
        MissingDisplayMessage(line, [](const char *name) { return qEnvironmentVariable(name); });
    if (noDisplay) {
        Print(stderr, *noDisplay);
        return 1;
    }
    return std::nullopt;
}

} // namespace augurix
