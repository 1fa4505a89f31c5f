// The notes on past cards: the record format, damage, the keeper, the real file; the
// canonical card ids the export uses.
#include "core/cards/DayNotes.h"
#include "core/cards/CardIds.h"
#include "platform/fake/FakeNoteBook.h"
#include "platform/linux/FileNoteBook.h"

#include <QFile>
#include <QSet>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

#include <sys/stat.h>
#include <sys/types.h>

using namespace augurix;

namespace {

// The base day of every case; other days are offsets from it through addDays, so two records share
// a day only where a case means them to.
const QDate kDay(2026, 12, 13);

// Every kind of character a note may hold.
const QStringList kHardNotes = {
    QStringLiteral("plain"),
    QStringLiteral("two\nlines\n\nand a blank one"),
    QStringLiteral("\"quoted\", with commas, and 'single' quotes"),
    QStringLiteral("back\\slash \\n not a newline \\x41"),
    QStringLiteral("tab\there, CR\r\nand a lone CR\r"),
    QString::fromUtf8("Ünïcödé, 日本語, emoji \xF0\x9F\x83\x8F, RTL \xD7\xA9\xD7\x9C\xD7\x95\xD7\x9D"),
    QString(QChar(0)) + QStringLiteral("nul and bell") + QChar(7),
    QStringLiteral("# not a comment; 2026-12-14 beef looks like a record"),
    QStringLiteral("  leading and trailing spaces  "),
};

} // namespace

class DayNotesTest : public QObject {
    Q_OBJECT

private slots:

    void everyCharacterSurvives_data()
    {
        QTest::addColumn<QString>("note");
        // Row tags are the note's first 12 characters, percent-encoded, so notes holding NUL,
        // bell, CR or non-ASCII still give printable tag names.
        for (const QString &note : kHardNotes)
            QTest::newRow(qPrintable(note.left(12).toUtf8().toPercentEncoding())) << note;
    }
    void everyCharacterSurvives()
    {
        QFETCH(QString, note);
        const QByteArray record = NoteRecord(kDay, note);
        // Whatever newlines the note holds, its record has exactly one: the terminator.
        QVERIFY2(record.endsWith('\n') && record.count('\n') == 1, "one record, one line");
        // The raw CR and NUL of the note must not appear either, so the record survives CRLF
        // conversion and byte-string handling.
        QVERIFY(!record.contains('\r') && !record.contains('\0'));
        // Reading the record back must give the exact text and count no skipped line.
        const DayNotes read = ReadDayNotes(record);
        QCOMPARE(read.skippedLines, 0);
        QCOMPARE(read.byDay.value(kDay), note);
    }

    void lastRecordOfADayWins()
    {
        const QDate other = kDay.addDays(-1);
        // The trailing blank CRLF line and the '#' line are ignored rather than skipped, as the
        // skippedLines check below shows; the two days keep separate last records.
        const DayNotes read = ReadDayNotes(NoteRecord(kDay, "first") + NoteRecord(other, "other") +
                                           NoteRecord(kDay, "second") + "\r\n" + "# a comment\n");
        QCOMPARE(read.byDay.value(kDay), QStringLiteral("second"));
        QCOMPARE(read.byDay.value(other), QStringLiteral("other"));
        QCOMPARE(read.skippedLines, 0);
        // Cleared: the day has no note any more.
        QVERIFY(!ReadDayNotes(NoteRecord(kDay, "first") + NoteRecord(kDay, QString())).byDay.contains(kDay));
    }

    void linesSavedWithCrlfRead()
    {
        QByteArray file = NoteRecord(kDay, "a") + NoteRecord(kDay.addDays(1), "b");
        // Every record now ends in CR LF; both days must still read with nothing skipped.
        file.replace("\n", "\r\n");
        const DayNotes read = ReadDayNotes(file);
        QCOMPARE(read.byDay.size(), 2);
        QCOMPARE(read.skippedLines, 0);
    }

    // A damaged byte anywhere costs at most the record it lies in: each other note reads
    // as written, and no note ever reads as a text that was never written.
    void aDamagedByteLosesAtMostOneNote()
    {
        // Each hard note goes on its own day, so no record overrides another and any missing day
        // is a lost note.
        QList<QPair<QDate, QString>> written;
        QByteArray file;
        for (int i = 0; i < kHardNotes.size(); ++i) {
            written.append({kDay.addDays(i), kHardNotes.at(i)});
            file += NoteRecord(written.last().first, written.last().second);
        }
        // Each damage byte is written at every position of the file in turn: a newline splits a
        // record, a NUL or backslash hits the escaping, a space or digit shifts the fields.
        for (const char damage : {'\n', 'x', '\0', '\\', ' ', '0'}) {
            for (qsizetype at = 0; at < file.size(); ++at) {
                // A position already holding that byte would leave the file unchanged.
                if (file.at(at) == damage)
                    continue;
                QByteArray damaged = file;
                damaged[at] = damage;
                const DayNotes read = ReadDayNotes(damaged);
                // A day missing from the read counts as lost; a day present must hold exactly the
                // note written for it.
                int lost = 0;
                for (const auto &[day, note] : written) {
                    if (!read.byDay.contains(day))
                        ++lost;
                    else
                        QVERIFY2(read.byDay.value(day) == note,
                                 qPrintable(QStringLiteral("byte %1 to %2 changed the note of %3")
                                                .arg(at)
                                                .arg(int(damage))
                                                .arg(day.toString(Qt::ISODate))));
                }
                // Even a newline that splits one record into two may cost only that one note.
                QVERIFY2(
                    lost <= 1,
                    qPrintable(
                        QStringLiteral("byte %1 to %2 lost %3 notes").arg(at).arg(int(damage)).arg(lost)));
                // Damage must not add days: a split record may not read as extra notes.
                QVERIFY(read.byDay.size() <= written.size());
            }
        }
    }

    void aCutLastLineIsSkipped()
    {
        const QByteArray whole = NoteRecord(kDay, "kept") + NoteRecord(kDay.addDays(1), "being written");
        // Every prefix that holds the whole first record and at least one byte of the second, but
        // lacks the last two bytes; with a 20-byte first record and 45 bytes in all, cuts run from
        // 21 to 43.
        for (qsizetype cut = NoteRecord(kDay, "kept").size() + 1; cut < whole.size() - 1; ++cut) {
            const DayNotes read = ReadDayNotes(whole.first(cut));
            // The complete first record is unharmed by the partial line after it.
            QCOMPARE(read.byDay.value(kDay), QStringLiteral("kept"));
            QVERIFY(!read.byDay.contains(kDay.addDays(1)));
        }
    }

    void keeperWritesOnlyChanges()
    {
        FakeNoteBook book;
        NoteKeeper keeper(&book);
        QVERIFY(keeper.writable());
        QVERIFY(keeper.setNote(kDay, "one"));
        // The first write to an empty book starts the file with a '#' header line.
        QVERIFY2(book.text.startsWith('#'), "a new file says what it is");
        // Setting the text it already holds is no change and appends nothing.
        QVERIFY(keeper.setNote(kDay, "one"));
        QCOMPARE(book.appends, 1);
        // Clearing is a change and appends a record of its own.
        QVERIFY(keeper.setNote(kDay, QString()));
        QCOMPARE(book.appends, 2);
        // Later appends add no second header.
        QCOMPARE(book.text.count('#'), 1);
        // A fresh keeper reads the book and finds the clear as the last record.
        QVERIFY(NoteKeeper(&book).note(kDay).isEmpty());

        // A failed write leaves the note unsaved: the next call writes it.
        book.failWrites = true;
        QVERIFY(!keeper.setNote(kDay, "two"));
        // The failed write is not taken into memory, so the keeper still holds the old empty note.
        QVERIFY(keeper.note(kDay).isEmpty());
        book.failWrites = false;
        // Because the keeper does not count the note as saved, this same text is a change and is
        // written.
        QVERIFY(keeper.setNote(kDay, "two"));
        QCOMPARE(NoteKeeper(&book).note(kDay), QStringLiteral("two"));
    }

    // Saved at every pause, a note leaves many records; once replaced ones are most of the
    // file, it is written anew with the notes alone, unless something in it is damaged.
    void replacedRecordsAreDropped_data()
    {
        QTest::addColumn<int>("edits");
        QTest::addColumn<bool>("damaged");
        QTest::addColumn<bool>("rewritten");
        // The rows bracket the point where reopening rewrites the file: 100 edits are left alone,
        // 400 are not, and one unreadable line blocks the rewrite.
        QTest::newRow("few edits") << 100 << false << false;
        QTest::newRow("many edits") << 400 << false << true;
        QTest::newRow("many edits, a damaged line") << 400 << true << false;
    }
    void replacedRecordsAreDropped()
    {
        QFETCH(int, edits);
        QFETCH(bool, damaged);
        QFETCH(bool, rewritten);
        FakeNoteBook book;
        {
            // The keeper is destroyed before reopening, so any rewrite comes from the reopening
            // constructor alone.
            NoteKeeper keeper(&book);
            QVERIFY(keeper.setNote(kDay.addDays(-1), "kept as it is"));
            // A day set and then cleared, which the rewrite must not bring back.
            QVERIFY(keeper.setNote(kDay.addDays(-2), "cleared"));
            QVERIFY(keeper.setNote(kDay.addDays(-2), QString()));
            // Each edit is one character longer than the last, so every call is a change and
            // appends a record.
            for (int i = 1; i <= edits; ++i)
                QVERIFY(keeper.setNote(kDay, QString(i, QLatin1Char('x'))));
        }
        if (damaged)
            book.text += "2026-12-14 0000 garbled\n";
        const QByteArray before = book.text;
        const NoteKeeper reopened(&book);
        // Reopening replaces the file at most once, and only in the rewritten row.
        QCOMPARE(book.replaces, rewritten ? 1 : 0);
        QCOMPARE(book.text.size() < before.size(), rewritten);
        // The old file and the rewritten one must give the same notes, with the cleared day absent
        // from both.
        for (const QByteArray &file : {before, book.text}) {
            const DayNotes read = ReadDayNotes(file);
            QCOMPARE(read.byDay.value(kDay), QString(edits, QLatin1Char('x')));
            QCOMPARE(read.byDay.value(kDay.addDays(-1)), QStringLiteral("kept as it is"));
            QVERIFY(!read.byDay.contains(kDay.addDays(-2)));
        }
        if (rewritten)
            QCOMPARE(ReadDayNotes(book.text).records, 2);
    }

    void anUnreadableFileIsNeverWritten()
    {
        FakeNoteBook book;
        book.unreadable = true;
        NoteKeeper keeper(&book);
        // A book whose contents could not be read is not writable, so its notes are never
        // overwritten by appends.
        QVERIFY(!keeper.writable());
        QVERIFY(!keeper.setNote(kDay, "lost?"));
        QCOMPARE(book.appends, 0);
        // A keeper without a book is not writable either.
        QVERIFY(!NoteKeeper(nullptr).writable());
    }

    void theRealFile()
    {
        QTemporaryDir home;
        // XDG_DATA_HOME is pointed at the temporary folder so the real user data is never touched.
        qputenv("XDG_DATA_HOME", home.path().toUtf8());
        const QString path = FileNoteBook::filePathFor(QStringLiteral("NotesTest"));
        QCOMPARE(path, home.path() + QStringLiteral("/NotesTest/notes.txt"));
        FileNoteBook book(QStringLiteral("NotesTest"));
        // A file that does not exist yet reads as empty contents, not as a failed read.
        QCOMPARE(book.contents(), std::optional<QByteArray>(QByteArray()));
        {
            NoteKeeper keeper(&book);
            for (int i = 0; i < kHardNotes.size(); ++i)
                QVERIFY(keeper.setNote(kDay.addDays(i), kHardNotes.at(i)));
        }
        struct stat status {};
        QCOMPARE(::stat(QFile::encodeName(path).constData(), &status), 0);
        // The permission bits must be owner read and write only.
        QCOMPARE(status.st_mode & 07777, mode_t(0600));

        // A kill cut the last record short: the next one still starts on a line of its own.
        {
            QFile file(path);
            QVERIFY(file.open(QIODevice::Append));
            // chopped(4) drops the final newline and three more bytes, leaving a partial last line
            // with no terminator.
            file.write(NoteRecord(kDay.addDays(100), "cut").chopped(4));
        }
        NoteKeeper again(&book);
        // The cut line is counted as skipped.
        QCOMPARE(again.notes().skippedLines, 1);
        // This append must begin on a new line, or it would join the cut fragment and both would
        // be lost.
        QVERIFY(again.setNote(kDay.addDays(101), "after the cut"));
        const NoteKeeper last(&book);
        for (int i = 0; i < kHardNotes.size(); ++i)
            QCOMPARE(last.note(kDay.addDays(i)), kHardNotes.at(i));
        QCOMPARE(last.note(kDay.addDays(101)), QStringLiteral("after the cut"));
        // The cut record for that day reads as no note at all.
        QVERIFY(last.note(kDay.addDays(100)).isEmpty());

        // Written anew in one step: the same notes, still private, no file left beside it.
        QVERIFY(book.replace(NoteRecord(kDay, "anew")));
        QCOMPARE(NoteKeeper(&book).note(kDay), QStringLiteral("anew"));
        QCOMPARE(::stat(QFile::encodeName(path).constData(), &status), 0);
        QCOMPARE(status.st_mode & 07777, mode_t(0600));
        // Only notes.txt remains in the folder: the replace leaves no temporary file behind.
        QCOMPARE(QDir(QFileInfo(path).absolutePath()).entryList(QDir::Files), QStringList{"notes.txt"});
    }

    void notAPlainFile()
    {
        QTemporaryDir home;
        qputenv("XDG_DATA_HOME", home.path().toUtf8());
        const QString path = FileNoteBook::filePathFor(QStringLiteral("NotesTest"));
        QVERIFY(QDir().mkpath(QFileInfo(path).absolutePath()));
        // A FIFO stands where the notes file belongs; opening it to read would wait for a writer.
        QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
        FileNoteBook book(QStringLiteral("NotesTest"));
        // Neither read nor written, and never a hang.
        QVERIFY(!book.contents());
        QVERIFY(!book.append(NoteRecord(kDay, "x")));
        QVERIFY(!NoteKeeper(&book).writable());
    }

    void canonicalIds_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("id");
        // Majors are numbered with two digits; minors are suit then rank, both in lower-case
        // words.
        QTest::newRow("fool") << "The Fool"
                              << "major_arcana.00";
        QTest::newRow("magician") << "The Magician"
                                  << "major_arcana.01";
        QTest::newRow("justice") << "Justice"
                                 << "major_arcana.11";
        QTest::newRow("world") << "The World"
                               << "major_arcana.21";
        QTest::newRow("ace of wands") << "Ace of Wands"
                                      << "minor_arcana.wands.ace";
        QTest::newRow("two of pentacles") << "Two of Pentacles"
                                          << "minor_arcana.pentacles.two";
        QTest::newRow("ten of swords") << "Ten of Swords"
                                       << "minor_arcana.swords.ten";
        QTest::newRow("knight of cups") << "Knight of Cups"
                                        << "minor_arcana.cups.knight";
        QTest::newRow("queen of pentacles") << "Queen of Pentacles"
                                            << "minor_arcana.pentacles.queen";
        QTest::newRow("page of wands") << "Page of Wands"
                                       << "minor_arcana.wands.page";
        QTest::newRow("king of swords") << "King of Swords"
                                        << "minor_arcana.swords.king";
    }
    void canonicalIds()
    {
        QFETCH(QString, name);
        QFETCH(QString, id);
        // Finds the catalogue index by English name; -1 if no name matches, which the check below
        // reports with the name.
        int index = -1;
        for (int i = 0; i < kCardCount; ++i)
            if (QString::fromUtf8(CardName[i]) == name)
                index = i;
        QVERIFY2(index >= 0, qPrintable(name));
        QCOMPARE(CanonicalCardId(static_cast<CardIndex>(index)), id);
    }
    void everyIdIsDistinctAndWellFormed()
    {
        // Majors run 00 to 21; minors are one of four suits and one of fourteen ranks.
        static const QRegularExpression form(QStringLiteral(
            "^(major_arcana\\.(0\\d|1\\d|2[01])|minor_arcana\\.(wands|cups|swords|pentacles)\\."
            "(ace|two|three|four|five|six|seven|eight|nine|ten|page|knight|queen|king))$"));
        QSet<QString> ids;
        for (CardIndex i = 0; i < kCardCount; ++i) {
            const QString id = CanonicalCardId(i);
            QVERIFY2(form.match(id).hasMatch(), qPrintable(id));
            ids.insert(id);
        }
        // A set as large as the deck proves that no two cards share an id.
        QCOMPARE(ids.size(), kCardCount);
    }
};

// Runs the cases without a GUI application.
QTEST_GUILESS_MAIN(DayNotesTest)
#include "DayNotesTest.moc"
