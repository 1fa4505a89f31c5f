#pragma once

#include <QByteArray>
#include <QDate>
#include <QHash>
#include <QString>

namespace augurix {

class NoteBook;

// The user's notes, one per day, as the notes file keeps them.
struct DayNotes {
    QHash<QDate, QString> byDay; // days without a note are absent
    int skippedLines = 0;        // damaged, hand-edited or cut by a kill
    int records = 0;             // records read, of which byDay keeps the last of each day
};

// One record of the notes file: "2026-12-13 5f3a text\n", the day in ISO form, a
// CRC-16 of the rest in four hex digits, and the note in UTF-8 with backslash escapes
// ("\\", "\n", "\r", "\xHH" for other control characters), so that a record is always
// one line. The check sum makes a damaged byte cost that record only: it cannot read as
// another text, and two records whose newline was damaged are told apart again. An empty
// text records that the day's note was cleared.
QByteArray NoteRecord(QDate day, const QString &note);
// Reads every record; for a day recorded more than once the last record wins.
DayNotes ReadDayNotes(const QByteArray &file);

// The notes of every day, read once from the notes file and kept up to date with it. Every
// save adds a record; when records that later ones replaced are most of the file (and
// nothing in it is damaged), it is written anew with the notes alone, so the file grows with
// the notes, not with the pauses in typing them.
class NoteKeeper {
public:
    // No book: nothing is kept and nothing can be written.
    explicit NoteKeeper(NoteBook *book);

    // False when the file is there but could not be read: then nothing is written either,
    // so that no record is added to a file whose older records nobody can see.
    bool writable() const { return m_book && m_readable; }
    QString note(QDate day) const { return m_notes.byDay.value(day); }
    const DayNotes &notes() const { return m_notes; }
    QString location() const;

    // Records the day's note when it differs from the one kept. False when it could not
    // be written; the note stays unsaved and the next call tries again.
    bool setNote(QDate day, const QString &note);

    // Records beyond twice the notes that are let be before the file is written anew.
    static constexpr int kSpareRecords = 200;

private:
    void compact();

    NoteBook *m_book = nullptr;
    DayNotes m_notes;
    bool m_readable = false;
    bool m_empty = true;
};

} // namespace augurix
