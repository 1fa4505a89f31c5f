/*
 * Lists past cards for the history command by reading the journal and printing up to `count`
 * parsed cards, one per line, as an ISO date, two spaces and the card's title. A journal that
 * cannot be read ends with status 1. After the list, standard error carries a notice that nothing
 * is recorded or a failure when every line was damaged, followed by any count of skipped lines.
 */
#include "cli/PastCardsCommand.h"

#include "core/cards/PastCards.h"
#include "platform/CardJournal.h"

#include <QCoreApplication>
#include <QDir>

namespace augurix {

CommandOutput PastCardsCommand(const CardJournal &journal, std::optional<int> count)
{
    const QString place = QDir::toNativeSeparators(journal.location());
    CommandOutput output;
    const JournalText text = journal.contents();
    if (!text.text) {
        output.exitStatus = 1;
        output.err = QCoreApplication::translate("PastCardsCommand",
                                                 "The journal of past cards %1 could not be read: %2.")
                         .arg(place, text.failure) +
                     QLatin1Char('\n');
        return output;
    }

    const PastCards past = ReadPastCards(*text.text);
    // Limited like the export: a count of 5 over a journal of 3 cards prints 3 lines, and with no
    // count every card is printed.
    const qsizetype shown = count ? std::min<qsizetype>(*count, past.cards.size()) : past.cards.size();
    for (qsizetype i = 0; i < shown; ++i) {
        const PastCard &card = past.cards.at(i);
        output.out += card.day.toString(Qt::ISODate) + QStringLiteral("  ") +
                      CardTitle(card.index, card.reversed) + QLatin1Char('\n');
    }
    // "Nothing recorded" only of a journal with nothing in it: lines that are there but
    // cannot be read are a journal that cannot be read, and say so.
    if (past.cards.isEmpty() && past.skippedLines == 0)
        output.err = QCoreApplication::translate("PastCardsCommand",
                                                 "No card has been recorded yet; each card of the day is "
                                                 "recorded when it is drawn.") +
                     QLatin1Char('\n');
    else if (past.cards.isEmpty()) {
        // A journal whose every line was skipped fails with status 1, while a truly empty one
        // still exits with 0.
        output.exitStatus = 1;
        output.err =
            QCoreApplication::translate("PastCardsCommand",
                                        "The journal of past cards %1 holds no line that reads as a card.")
                .arg(place) +
            QLatin1Char('\n');
    }
    // Appended rather than assigned, so the skipped-line note follows whichever message came
    // before: two unreadable lines and no cards give the failure and then a note of 2 lines.
    if (past.skippedLines > 0)
        // Two whole sentences rather than a counted one: English needs no catalogue of its own.
        output.err +=
            (past.skippedLines == 1
                 ? QCoreApplication::translate("PastCardsCommand",
                                               "Note: 1 line of %1 could not be read and was skipped.")
                       .arg(place)
                 : QCoreApplication::translate("PastCardsCommand",
                                               "Note: %1 lines of %2 could not be read and were skipped.")
                       .arg(QString::number(past.skippedLines), place)) +
            QLatin1Char('\n');
    return output;
}

} // namespace augurix
