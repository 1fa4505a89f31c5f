#include "cli/EarlyCommands.h"

#include "cli/CommandLine.h"
#include "cli/DecksCommand.h"
#include "cli/ExportCommand.h"
#include "cli/PastCardsCommand.h"
#include "cli/TodayCard.h"
#include "core/app/Translations.h"
#include "platform/linux/FileCardJournal.h"
#include "platform/linux/FileNoteBook.h"
#include "platform/linux/ReadOnlySettingsFile.h"
#include "platform/linux/XdgDeckLibrary.h"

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

// The settings file and the journal are named the way the windowed program names them,
// after the executable.
int PrintToday()
{
    const QString appName = QFileInfo(QCoreApplication::applicationFilePath()).completeBaseName();
    const ReadOnlySettingsFile settings(appName);
    const CommandOutput output = TodayCard(settings, settings.readable());
    Print(stdout, output.out);
    Print(stderr, output.err);
    return output.exitStatus;
}

int PrintPastCards(std::optional<int> count, std::optional<ExportFormat> format)
{
    const QString appName = QFileInfo(QCoreApplication::applicationFilePath()).completeBaseName();
    const FileCardJournal journal(appName);
    const CommandOutput output = format ? ExportCommand(journal, FileNoteBook(appName), *format, count)
                                        : PastCardsCommand(journal, count);
    Print(stdout, output.out);
    Print(stderr, output.err);
    return output.exitStatus;
}

int PrintDecks()
{
    const XdgDeckLibrary library;
    const CommandOutput output = DecksCommand(library);
    Print(stdout, output.out);
    Print(stderr, output.err);
    return output.exitStatus;
}

CommandLine ReadCommandLine(int argc, char **argv)
{
    QStringList arguments;
    for (int i = 1; i < argc; ++i)
        arguments.append(QString::fromLocal8Bit(argv[i]));
    const QString programName = QFileInfo(QString::fromLocal8Bit(argc > 0 ? argv[0] : "")).fileName();
    return ParseCommandLine(arguments, programName.isEmpty() ? QStringLiteral("KVFreeAugurix") : programName);
}

std::optional<QString> NoDisplay(const CommandLine &line)
{
    return MissingDisplayMessage(line, [](const char *name) { return qEnvironmentVariable(name); });
}

} // namespace

std::optional<int> RunEarlyCommands(int argc, char **argv)
{
    // A start that opens a window goes on at once: the window module loads the translations
    // with Qt's GUI.
    if (const CommandLine line = ReadCommandLine(argc, argv);
        line.action == CommandLine::Action::Run && !NoDisplay(line))
        return std::nullopt;

    // Everything else prints text for a person, in their language: a core application only,
    // so that no display is needed, and the line read again with the translations in place.
    QCoreApplication core(argc, argv);
    const Translations translations;
    const CommandLine line = ReadCommandLine(argc, argv);
    switch (line.action) {
    case CommandLine::Action::Help:
    case CommandLine::Action::Version:
        Print(stdout, line.text);
        return line.exitStatus;
    case CommandLine::Action::UsageError:
        Print(stderr, line.text);
        return line.exitStatus;
    case CommandLine::Action::Today:
        return PrintToday();
    case CommandLine::Action::History:
        return PrintPastCards(line.historyCount, line.historyFormat);
    case CommandLine::Action::Decks:
        return PrintDecks();
    case CommandLine::Action::Run:
        break;
    }

    if (const auto noDisplay = NoDisplay(line)) {
        Print(stderr, *noDisplay);
        return 1;
    }
    return std::nullopt;
}

} // namespace augurix
