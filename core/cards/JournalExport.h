#pragma once

#include "core/cards/DayNotes.h"
#include "core/cards/PastCards.h"

#include <QByteArray>
#include <QList>
#include <QString>

#include <optional>

namespace augurix {

// The journal of past cards with the notes, for a spreadsheet, a notes program or a
// script. Every format carries, for each day, the ISO date, the card's canonical id
// (CardIds.h), its English name, whether it lay reversed and the day's note. Ids, keys and
// names are the same whatever the user's language, so files from two desktops compare.
enum class ExportFormat { Csv, Json, Markdown };

// "csv", "json" or "markdown" (also "md"), in any letter case.
std::optional<ExportFormat> ParseExportFormat(const QString &name);
// The file name ending of each format, without the dot: "csv", "json", "md".
QString ExportSuffix(ExportFormat format);

// `cards` newest first, as ReadPastCards lists them; the file keeps that order.
// Csv: RFC 4180, CRLF line ends, header "date,card_id,name,reversed,note".
// Json: one array of objects with the keys date, card_id, name, reversed (true or false)
// and note ("" for none), UTF-8.
// Markdown: a title, then one section per day.
QByteArray ExportJournal(const QList<PastCard> &cards, const DayNotes &notes, ExportFormat format);

} // namespace augurix
