#include "cli/PastCardsCommand.h"

#include "core/cards/PastCards.h"
#include "platform/CardJournal.h"

#include <QDir>

namespace augurix {

CommandOutput PastCardsCommand(const CardJournal &journal, std::optional<int> count)
{
    const QString place = QDir::toNativeSeparators(journal.location());
    CommandOutput output;
    const JournalText text = journal.contents();
    if (!text.text) {
        output.exitStatus = 1;
        output.err =
            QStringLiteral("The journal of past cards %1 could not be read: %2.\n").arg(place, text.failure);
        return output;
    }

    const PastCards past = ReadPastCards(*text.text);
    const qsizetype shown = count ? std::min<qsizetype>(*count, past.cards.size()) : past.cards.size();
    for (qsizetype i = 0; i < shown; ++i) {
        const PastCard &card = past.cards.at(i);
        output.out += card.day.toString(Qt::ISODate) + QStringLiteral("  ") +
                      CardTitle(card.index, card.reversed) + QLatin1Char('\n');
    }
    // "Nothing recorded" only of a journal with nothing in it: lines that are there but
    // cannot be read are a journal that cannot be read, and say so.
    if (past.cards.isEmpty() && past.skippedLines == 0)
        output.err =
            QStringLiteral("No card has been recorded yet; each card of the day is recorded when it is "
                           "drawn.\n");
    else if (past.cards.isEmpty()) {
        output.exitStatus = 1;
        output.err =
            QStringLiteral("The journal of past cards %1 holds no line that reads as a card.\n").arg(place);
    }
    if (past.skippedLines > 0)
        output.err +=
            QStringLiteral("Note: %1 %2 of %3 could not be read and %4 skipped.\n")
                .arg(past.skippedLines)
                .arg(past.skippedLines == 1 ? QStringLiteral("line") : QStringLiteral("lines"), place,
                     past.skippedLines == 1 ? QStringLiteral("was") : QStringLiteral("were"));
    return output;
}

} // namespace augurix
