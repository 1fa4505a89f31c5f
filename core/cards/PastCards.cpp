#include "core/cards/PastCards.h"

#include "platform/CardJournal.h"

#include <QMap>

#include <optional>

namespace augurix {

namespace {

constexpr qsizetype kIsoDateLength = 10;
constexpr qsizetype kLineLength = kIsoDateLength + 3; // "YYYY-MM-DD NN"
constexpr char kReversedMark = 'R';                   // "YYYY-MM-DD RNN"

bool IsDigit(char c)
{
    return c >= '0' && c <= '9';
}

// The decimal number in line[from, from + count), or -1 when that is not all digits.
int Digits(QByteArrayView line, qsizetype from, qsizetype count)
{
    int value = 0;
    for (qsizetype i = from; i < from + count; ++i) {
        if (!IsDigit(line[i]))
            return -1;
        value = value * 10 + (line[i] - '0');
    }
    return value;
}

std::optional<PastCard> ParseLine(QByteArrayView line)
{
    // Read by hand: a journal of a hundred years is 36,500 lines.
    const bool reversed = line.size() == kLineLength + 1 && line[kIsoDateLength + 1] == kReversedMark;
    if (line.size() != kLineLength + (reversed ? 1 : 0) || line[4] != '-' || line[7] != '-' ||
        line[kIsoDateLength] != ' ')
        return std::nullopt;
    const int year = Digits(line, 0, 4);
    const int month = Digits(line, 5, 2);
    const int dayOfMonth = Digits(line, 8, 2);
    const int index = Digits(line, line.size() - 2, 2);
    if (year < 0 || month < 0 || dayOfMonth < 0 || !IsCardIndex(index) ||
        !QDate::isValid(year, month, dayOfMonth))
        return std::nullopt;
    const QDate day(year, month, dayOfMonth);
    return PastCard{day, static_cast<CardIndex>(index), reversed};
}

} // namespace

QByteArray JournalLine(const PastCard &card)
{
    return card.day.toString(Qt::ISODate).toLatin1() + ' ' +
           (card.reversed ? QByteArray(1, kReversedMark) : "") +
           QByteArray::number(card.index).rightJustified(2, '0') + '\n';
}

PastCards ReadPastCards(const QByteArray &journal)
{
    PastCards result;
    // The day's card is the last one recorded for it: a clock set back, or a start that
    // had to draw again, adds a later line for a day the journal already holds.
    QMap<QDate, PastCard> byDay;
    qsizetype start = 0;
    while (start < journal.size()) {
        qsizetype end = journal.indexOf('\n', start);
        if (end < 0)
            end = journal.size(); // the last write was cut short, or the newline was
        // A file saved on another system ends its lines with "\r\n"; an editor may leave blanks.
        const QByteArrayView line = QByteArrayView(journal).sliced(start, end - start).trimmed();
        start = end + 1;
        if (line.isEmpty())
            continue;
        if (const auto card = ParseLine(line))
            byDay.insert(card->day, *card);
        else
            ++result.skippedLines;
    }
    result.cards.reserve(byDay.size());
    for (auto it = byDay.constEnd(); it != byDay.constBegin();) {
        --it;
        result.cards.append(it.value());
    }
    return result;
}

void RecordPastCard(CardJournal *journal, const PastCard &card)
{
    if (journal)
        journal->append(JournalLine(card));
}

} // namespace augurix
