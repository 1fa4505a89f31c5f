/*
 * Turns the past cards and the day notes into CSV, JSON or Markdown bytes. ExportJournal
 * dispatches on the format. Each writer walks the cards in the order given and looks up each day's
 * note, using an empty string when there is none. The Markdown writer passes notes through
 * MarkdownQuote and MarkdownText so that their text cannot turn into markup.
 */
#include "core/cards/JournalExport.h"

#include "core/cards/CardIds.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace augurix {

namespace {

QString EnglishName(const PastCard &card)
{
    return QString::fromUtf8(CardName[card.index]);
}

// A field is quoted only when it holds a comma, a quote or a line break, and inner quotes are
// doubled: say "hi" becomes "say ""hi""".
QByteArray CsvField(const QString &text)
{
    QByteArray field = text.toUtf8();
    if (field.contains(',') || field.contains('"') || field.contains('\n') || field.contains('\r')) {
        field.replace("\"", "\"\"");
        field = '"' + field + '"';
    }
    return field;
}

QByteArray Csv(const QList<PastCard> &cards, const DayNotes &notes)
{
    // The date and id are plain ASCII and are written bare; the name and note can hold commas or
    // quotes and go through CsvField.
    QByteArray out = "date,card_id,name,reversed,note\r\n";
    for (const PastCard &card : cards) {
        out += card.day.toString(Qt::ISODate).toLatin1() + ',' + CanonicalCardId(card.index).toLatin1() +
               ',' + CsvField(EnglishName(card)) + ',' + (card.reversed ? "true" : "false") + ',' +
               CsvField(notes.byDay.value(card.day)) + "\r\n";
    }
    return out;
}

QByteArray Json(const QList<PastCard> &cards, const DayNotes &notes)
{
    QJsonArray days;
    for (const PastCard &card : cards) {
        days.append(QJsonObject{
            {QStringLiteral("date"), card.day.toString(Qt::ISODate)},
            {QStringLiteral("card_id"), CanonicalCardId(card.index)},
            {QStringLiteral("name"), EnglishName(card)},
            {QStringLiteral("reversed"), card.reversed},
            {QStringLiteral("note"), notes.byDay.value(card.day)},
        });
    }
    return QJsonDocument(days).toJson(QJsonDocument::Indented);
}

// One line of a note as Markdown that reads back as exactly that text: every character
// Markdown could take for markup is escaped, a number that would start a list keeps its
// dot, and spaces at either end (an indented code block, a hard line break) are written as
// character references.
QString MarkdownText(const QString &line)
{
    // Any of these characters gets a backslash wherever it appears inside the line.
    static const QString kMarkup = QStringLiteral("\\`*_[]<>#|~&=+-!{}");
    QString out;
    qsizetype lead = 0;
    // Leading blanks include tabs, trailing ones only spaces. A line of nothing but blanks is all
    // lead, because trail stops at lead.
    while (lead < line.size() && (line.at(lead) == QLatin1Char(' ') || line.at(lead) == QLatin1Char('\t')))
        ++lead;
    qsizetype trail = line.size();
    while (trail > lead && line.at(trail - 1) == QLatin1Char(' '))
        --trail;
    // digits marks the end of a run of digits straight after the lead, where a dot or a closing
    // parenthesis would start a list item. For example, "  12. done " gives lead 2, digits 4 and
    // trail 10, and becomes &#32;&#32;12\. done&#32;.
    qsizetype digits = lead;
    while (digits < trail && line.at(digits).isDigit())
        ++digits;
    for (qsizetype i = 0; i < line.size(); ++i) {
        const QChar c = line.at(i);
        if (i < lead || i >= trail)
            out += c == QLatin1Char('\t') ? QStringLiteral("&#9;") : QStringLiteral("&#32;");
        else if (kMarkup.contains(c) ||
                 (i == digits && i > lead && (c == QLatin1Char('.') || c == QLatin1Char(')'))))
            out += QLatin1Char('\\') + c;
        else
            out += c;
    }
    return out;
}

// A note as a quotation, line by line, so that nothing in it can end the day's section.
QByteArray MarkdownQuote(const QString &note)
{
    QByteArray out;
    QString text = note;
    // Dropping CR makes CRLF notes split like LF ones. An empty line becomes a bare ">", so the
    // quotation continues across it.
    text.remove(QLatin1Char('\r'));
    for (const QString &line : text.split(QLatin1Char('\n')))
        out += line.isEmpty() ? QByteArray(">\n") : "> " + MarkdownText(line).toUtf8() + '\n';
    return out;
}

QByteArray Markdown(const QList<PastCard> &cards, const DayNotes &notes)
{
    QByteArray out = "# Journal of past cards\n";
    for (const PastCard &card : cards) {
        out += "\n## " + card.day.toString(Qt::ISODate).toLatin1() + ": " + EnglishName(card).toUtf8() +
               (card.reversed ? ", reversed" : "") + "\n\n";
        out += "- Card: `" + CanonicalCardId(card.index).toLatin1() + "`\n";
        out += QByteArray("- Reversed: ") + (card.reversed ? "yes" : "no") + "\n";
        // A day without a note gets no quotation; value() returns an empty string for it.
        const QString note = notes.byDay.value(card.day);
        if (!note.isEmpty())
            out += '\n' + MarkdownQuote(note);
    }
    return out;
}

} // namespace

std::optional<ExportFormat> ParseExportFormat(const QString &name)
{
    // The name is lowercased once, so "CSV", "Json" and "MD" all match.
    const QString lower = name.toLower();
    if (lower == QStringLiteral("csv"))
        return ExportFormat::Csv;
    if (lower == QStringLiteral("json"))
        return ExportFormat::Json;
    if (lower == QStringLiteral("markdown") || lower == QStringLiteral("md"))
        return ExportFormat::Markdown;
    return std::nullopt;
}

QString ExportSuffix(ExportFormat format)
{
    switch (format) {
    case ExportFormat::Csv:
        return QStringLiteral("csv");
    case ExportFormat::Json:
        return QStringLiteral("json");
    case ExportFormat::Markdown:
        return QStringLiteral("md");
    }
    return {};
}

QByteArray ExportJournal(const QList<PastCard> &cards, const DayNotes &notes, ExportFormat format)
{
    switch (format) {
    case ExportFormat::Csv:
        return Csv(cards, notes);
    case ExportFormat::Json:
        return Json(cards, notes);
    case ExportFormat::Markdown:
        return Markdown(cards, notes);
    }
    return {};
}

} // namespace augurix
