/*
 * Builds the history export by reading the journal of past cards and the notes file. If either
 * cannot be read, it stops with status 1 and names that file. Otherwise it hands the parsed days
 * and notes to ExportJournal and reports on standard error how many damaged lines both readers
 * skipped together.
 */
#include "cli/ExportCommand.h"

#include "core/cards/DayNotes.h"
#include "core/cards/PastCards.h"
#include "platform/CardJournal.h"
#include "platform/NoteBook.h"

#include <QDir>

namespace augurix {

CommandOutput ExportCommand(const CardJournal &journal, const NoteBook &notes, ExportFormat format,
                            std::optional<int> count)
{
    CommandOutput output;
    const JournalText journalFile = journal.contents();
    // The journal is checked first, so when both files fail only the journal's failure is
    // reported.
    if (!journalFile.text) {
        output.exitStatus = 1;
        output.err = QStringLiteral("The journal of past cards %1 could not be read: %2.\n")
                         .arg(QDir::toNativeSeparators(journal.location()), journalFile.failure);
        return output;
    }
    const std::optional<QByteArray> notesFile = notes.contents();
    if (!notesFile) {
        output.exitStatus = 1;
        output.err = QStringLiteral("The notes file %1 could not be read.\n")
                         .arg(QDir::toNativeSeparators(notes.location()));
        return output;
    }

    const PastCards past = ReadPastCards(*journalFile.text);
    const QList<PastCard> days =
        count ? past.cards.first(std::min<qsizetype>(*count, past.cards.size())) : past.cards;
    const DayNotes dayNotes = ReadDayNotes(*notesFile);
    output.out = QString::fromUtf8(ExportJournal(days, dayNotes, format));
    const int skipped = past.skippedLines + dayNotes.skippedLines;
    if (skipped > 0)
        output.err = QStringLiteral("Note: %1 damaged %2 of %3 and %4 skipped.\n")
                         .arg(skipped)
                         .arg(skipped == 1 ? QStringLiteral("line was") : QStringLiteral("lines were"),
                              QDir::toNativeSeparators(journal.location()),
                              QDir::toNativeSeparators(notes.location()));
    return output;
}

} // namespace augurix
