/*
 * Reads and writes the notes file, which only ever grows by appended single-line records until it
 * is rewritten. NoteRecord builds a line with its checksum. ReadDayNotes splits the file into
 * lines and passes each one to ParseLine. ParseLine first tries the whole line and, failing that,
 * tries every point where a second record could begin, checking each half against its checksum.
 * NoteKeeper reads the file once when it is built, rewrites it when replaced records far outnumber
 * live notes, and then appends one record per changed note, keeping its counts in step with what
 * the file holds.
 */
#include "core/cards/DayNotes.h"

#include "platform/NoteBook.h"

#include <algorithm>
#include <optional>

namespace augurix {

namespace {

// Byte offsets within a record: the date starts at 0, the four-digit sum at 11 and the text at 16,
// so a record with an empty text (a cleared note) is exactly 16 bytes long.
constexpr qsizetype kDateLength = 10;         // "YYYY-MM-DD"
constexpr qsizetype kSumAt = kDateLength + 1; // "YYYY-MM-DD " then the sum
constexpr qsizetype kTextAt = kSumAt + 4 + 1; // "YYYY-MM-DD 5f3a " then the text
constexpr char kHeader[] = "# KV Free Augurix notes: one line a note, \"date check-sum text\"; "
                           "the last line of a day counts\n";

bool IsDigit(char c)
{
    return c >= '0' && c <= '9';
}

// Accepts lowercase hex only, which is what Sum and Escape write; an uppercase digit makes the
// record fail to parse.
int HexValue(char c)
{
    if (IsDigit(c))
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    return -1;
}

// The sum covers the record minus its sum field: the date, one space and the escaped text.
// qChecksum's 16-bit value is written as lowercase hex and left-padded with zeros, so it always
// takes four characters.
QByteArray Sum(QByteArrayView dated)
{
    return QByteArray::number(qChecksum(dated), 16).rightJustified(4, '0');
}

// Bytes from 0x80 up pass through unchanged, so UTF-8 sequences survive as they are; a tab (0x09),
// for example, becomes the four characters \x09.
QByteArray Escape(const QByteArray &utf8)
{
    QByteArray out;
    out.reserve(utf8.size() + 8);
    for (const char c : utf8) {
        const auto byte = static_cast<unsigned char>(c);
        if (c == '\\')
            out += "\\\\";
        else if (c == '\n')
            out += "\\n";
        else if (c == '\r')
            out += "\\r";
        else if (byte < 0x20 || byte == 0x7f)
            out += "\\x" + QByteArray::number(byte, 16).rightJustified(2, '0');
        else
            out += c;
    }
    return out;
}

// The inverse of Escape. A backslash that is cut off at the end, or not followed by one of the
// four forms, rejects the whole text, so the record is skipped rather than read as some other
// note.
std::optional<QByteArray> Unescape(QByteArrayView text)
{
    QByteArray out;
    out.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c != '\\') {
            out += c;
            continue;
        }
        if (++i == text.size())
            return std::nullopt;
        switch (text[i]) {
        case '\\':
            out += '\\';
            break;
        case 'n':
            out += '\n';
            break;
        case 'r':
            out += '\r';
            break;
        case 'x': {
            // Both hex digits, at i + 1 and i + 2, must lie inside the view.
            if (i + 2 >= text.size())
                return std::nullopt;
            const int high = HexValue(text[i + 1]);
            const int low = HexValue(text[i + 2]);
            if (high < 0 || low < 0)
                return std::nullopt;
            out += static_cast<char>(high * 16 + low);
            i += 2;
            break;
        }
        default:
            return std::nullopt;
        }
    }
    return out;
}

struct Record {
    QDate day;
    QString note;
};

// Whether a record could begin at `at`: "YYYY-MM-DD hhhh ".
bool LooksLikeRecord(QByteArrayView line, qsizetype at)
{
    // Fewer than 16 bytes from `at` leaves no room even for a record with an empty text.
    if (line.size() - at < kTextAt)
        return false;
    for (qsizetype i = 0; i < kDateLength; ++i) {
        const bool dash = i == 4 || i == 7;
        if (dash ? line[at + i] != '-' : !IsDigit(line[at + i]))
            return false;
    }
    if (line[at + kDateLength] != ' ' || line[at + kTextAt - 1] != ' ')
        return false;
    for (qsizetype i = kSumAt; i < kSumAt + 4; ++i)
        if (HexValue(line[at + i]) < 0)
            return false;
    return true;
}

std::optional<Record> ParseRecord(QByteArrayView line)
{
    if (!LooksLikeRecord(line, 0))
        return std::nullopt;
    // Rebuilds the bytes the sum was taken over by cutting the sum field and its space out of the
    // line.
    QByteArray dated = line.first(kDateLength + 1).toByteArray();
    dated += line.sliced(kTextAt);
    if (Sum(dated) != line.sliced(kSumAt, 4))
        return std::nullopt;
    // The shape check only proved these are digits; fromString still rejects an impossible date
    // such as month 13.
    const QDate day = QDate::fromString(QString::fromLatin1(line.first(kDateLength)), Qt::ISODate);
    const std::optional<QByteArray> text = Unescape(line.sliced(kTextAt));
    if (!day.isValid() || !text)
        return std::nullopt;
    return Record{day, QString::fromUtf8(*text)};
}

// The records of one line. Normally one; when a damaged byte took the place of a
// newline, the records on either side of it are found again by their check sums.
QList<Record> ParseLine(QByteArrayView line, qsizetype from = 0)
{
    const QByteArrayView rest = line.sliced(from);
    if (const auto whole = ParseRecord(rest))
        return {*whole};
    // Split points start after the shortest possible first record plus the one damaged byte. The
    // part before a split must check out on its own, and the rest is parsed recursively, so it may
    // be split again.
    for (qsizetype next = from + kTextAt + 1; next < line.size(); ++next) {
        if (!LooksLikeRecord(line, next))
            continue;
        // line[next - 1] is the byte that should have been a newline.
        const auto first = ParseRecord(line.sliced(from, next - 1 - from));
        if (!first)
            continue;
        QList<Record> after = ParseLine(line, next);
        // Nothing readable after this split means it was the wrong one, so the search moves
        // further along the line.
        if (!after.isEmpty()) {
            after.prepend(*first);
            return after;
        }
    }
    return {};
}

} // namespace

QByteArray NoteRecord(QDate day, const QString &note)
{
    QByteArray dated = day.toString(Qt::ISODate).toLatin1() + ' ' + Escape(note.toUtf8());
    return dated.first(kDateLength + 1) + Sum(dated) + ' ' + dated.sliced(kDateLength + 1) + '\n';
}

DayNotes ReadDayNotes(const QByteArray &file)
{
    DayNotes result;
    qsizetype start = 0;
    while (start < file.size()) {
        qsizetype end = file.indexOf('\n', start);
        if (end < 0)
            end = file.size(); // the last write was cut short
        QByteArrayView line = QByteArrayView(file).sliced(start, end - start);
        start = end + 1;
        if (line.endsWith('\r'))
            line.chop(1); // saved on another system
        if (line.isEmpty() || line.startsWith('#'))
            continue;
        // A line counts as skipped only when no record at all comes out of it. The record count
        // includes records that later ones replaced, which is what compact measures against.
        const QList<Record> records = ParseLine(line);
        if (records.isEmpty())
            ++result.skippedLines;
        result.records += static_cast<int>(records.size());
        for (const Record &record : records) {
            // An empty note is a clearing record: it removes the day's earlier note instead of
            // storing an empty string.
            if (record.note.isEmpty())
                result.byDay.remove(record.day);
            else
                result.byDay.insert(record.day, record.note);
        }
    }
    return result;
}

NoteKeeper::NoteKeeper(NoteBook *book) : m_book(book)
{
    if (!m_book)
        return;
    const std::optional<QByteArray> file = m_book->contents();
    // A book whose contents cannot be read leaves m_readable false, and that blocks every later
    // write.
    m_readable = file.has_value();
    if (file) {
        m_notes = ReadDayNotes(*file);
        // Only a file that is empty when read gets the header in front of the first record setNote
        // appends.
        m_empty = file->isEmpty();
    }
    compact();
}

void NoteKeeper::compact()
{
    const int live = static_cast<int>(m_notes.byDay.size());
    // For example, with 10 notes the rewrite waits until there are 220 records. A damaged line
    // prevents it, because a file rebuilt from byDay would lose whatever that line held.
    if (!writable() || m_notes.skippedLines > 0 || m_notes.records < 2 * live + kSpareRecords)
        return;
    // QHash keys come in no set order, so the days are sorted to write the notes in date order.
    QList<QDate> days = m_notes.byDay.keys();
    std::sort(days.begin(), days.end());
    QByteArray file(kHeader);
    for (const QDate &day : days)
        file += NoteRecord(day, m_notes.byDay.value(day));
    // The counts change only when replace succeeds; otherwise they still describe the file as it
    // stands.
    if (m_book->replace(file)) {
        m_notes.records = live;
        m_empty = false;
    }
}

QString NoteKeeper::location() const
{
    return m_book ? m_book->location() : QString();
}

bool NoteKeeper::setNote(QDate day, const QString &note)
{
    // An invalid day or an unchanged note writes nothing and reports success. Clearing a day that
    // has no note counts as unchanged, because value() returns an empty string for an absent day.
    if (!day.isValid() || note == m_notes.byDay.value(day))
        return true;
    if (!writable())
        return false;
    // A new file says what it is, for whoever opens it in a text editor.
    const QByteArray record = m_empty ? QByteArray(kHeader) + NoteRecord(day, note) : NoteRecord(day, note);
    // The kept notes change only after the append succeeds, so a failed save leaves note()
    // returning the old text and the next call writes again.
    if (!m_book->append(record))
        return false;
    m_empty = false;
    ++m_notes.records;
    if (note.isEmpty())
        m_notes.byDay.remove(day);
    else
        m_notes.byDay.insert(day, note);
    return true;
}

} // namespace augurix
