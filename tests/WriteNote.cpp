// Writes one note through the program's own notes file, as the History window does:
//   augurix_write_note <app name> <YYYY-MM-DD> <text>
#include "core/cards/DayNotes.h"
#include "platform/linux/FileNoteBook.h"

#include <QCoreApplication>

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = QCoreApplication::arguments();
    if (args.size() != 4)
        return 2;
    augurix::FileNoteBook book(args.at(1));
    augurix::NoteKeeper keeper(&book);
    return keeper.setNote(QDate::fromString(args.at(2), Qt::ISODate), args.at(3)) ? 0 : 1;
}
