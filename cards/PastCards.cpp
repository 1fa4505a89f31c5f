/*
 * Reads and writes the card journal, which holds one line of the form "YYYY-MM-DD NN" for each
 * card drawn. JournalLine formats one card as a line. ReadPastCards splits a whole journal into
 * cards, newest first, and counts the lines it cannot read. RecordPastCard appends one line, but
 * only when a journal is given.
 */
#include "cards/PastCards.h"

#include "platform/CardJournal.h"

#include <algorithm>
#include <optional>

namespace augurix {

namespace {

constexpr qsizetype kIsoDateLength = 10;
// Any other length is rejected. That includes a one-digit index and a line ending in "\r".
constexpr qsizetype kLineLength = kIsoDateLength + 3; // "YYYY-MM-DD NN"

bool IsDigit(char c)
{
    return c >= '0' && c <= '9';
}

// The shape is checked before any date is parsed. For example, "2026-12-13 07" gives that day with
// index 7. "2026-02-30" fails isValid, and an index outside IsCardIndex fails too.
std::optional<PastCard> ParseLine(QByteArrayView line)
{
    if (line.size() != kLineLength || line[kIsoDateLength] != ' ' || !IsDigit(line[kLineLength - 2]) ||
        !IsDigit(line[kLineLength - 1]))
        return std::nullopt;
    const QDate day = QDate::fromString(QString::fromLatin1(line.first(kIsoDateLength)), Qt::ISODate);
    const int index = (line[kLineLength - 2] - '0') * 10 + (line[kLineLength - 1] - '0');
    if (!day.isValid() || !IsCardIndex(index))
        return std::nullopt;
    return PastCard{day, static_cast<CardIndex>(index)};
}

} // namespace

QByteArray JournalLine(const PastCard &card)
{
    // The index is padded to two digits, so index 7 becomes "07" and every line is exactly
    // kLineLength bytes, as ParseLine requires.
    return card.day.toString(Qt::ISODate).toLatin1() + ' ' + QByteArray::number(card.index).rightJustified(2, '0') +
           '\n';
}

PastCards ReadPastCards(const QByteArray &journal)
{
    PastCards result;
    qsizetype start = 0;
    while (start < journal.size()) {
        qsizetype end = journal.indexOf('\n', start);
        if (end < 0)
            end = journal.size(); // the last write was cut short, or the newline was
        const QByteArrayView line = QByteArrayView(journal).sliced(start, end - start);
        // When end is journal.size(), start moves past the end and the loop stops.
        start = end + 1;
        // An empty line, such as the one between "\n\n", is neither a card nor a skipped line.
        if (line.isEmpty())
            continue;
        if (const auto card = ParseLine(line))
            result.cards.append(*card);
        else
            ++result.skippedLines;
    }
    // The journal is appended to in drawing order, oldest first, so reversing it puts the newest
    // card first.
    std::reverse(result.cards.begin(), result.cards.end());
    return result;
}

void RecordPastCard(CardJournal *journal, const PastCard &card)
{
    if (journal)
        journal->append(JournalLine(card));
}

} // namespace augurix
