#pragma once

#include "core/cards/Catalogue.h"

#include <QByteArray>
#include <QDate>
#include <QList>

namespace augurix {

class CardJournal;

// One card of the day as the journal keeps it.
struct PastCard {
    QDate day;
    CardIndex index = 0;
    bool reversed = false;

    friend bool operator==(const PastCard &, const PastCard &) = default;
};

// The journal's text, read back.
struct PastCards {
    QList<PastCard> cards; // one per day, newest day first
    int skippedLines = 0;  // damaged, hand-edited or cut by a kill
};

// "2026-12-13 54\n": the day in ISO form and the card index in two digits ("05"); a
// reversed card has an "R" before its number: "2026-12-13 R54\n". Lines of each kind have
// one length, so a line cut short by a kill can never read as another card or another
// orientation: "2026-12-13 4" is what is left of "2026-12-13 45", not card 4, and
// "2026-12-13 R5" what is left of "2026-12-13 R54". Older versions, which know only the
// upright line, skip a reversed one as a line they cannot read.
QByteArray JournalLine(const PastCard &card);
// The card of each day the journal names: of the lines that read back as a day and a card
// index (blanks and a "\r" around them allowed), the last one for that day. The rest are
// counted and skipped. The file keeps every line; only the listing is by day.
PastCards ReadPastCards(const QByteArray &journal);

// Adds a newly drawn card of the day to the journal, if there is one.
void RecordPastCard(CardJournal *journal, const PastCard &card);

} // namespace augurix
