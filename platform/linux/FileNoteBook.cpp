/*
 * Keeps the user's notes in notes.txt beside the journal: records are added through AppendLine,
 * read back capped through ReadLineFile, and the whole file is rewritten through a copy renamed
 * over the old one.
 */
#include "platform/linux/FileNoteBook.h"

#include "core/app/AppInfo.h"
#include "platform/linux/FileCardJournal.h"
#include "platform/linux/LineFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cstdio>
#include <fcntl.h>
#include <unistd.h>

namespace augurix {

QString FileNoteBook::filePathFor(const QString &appName)
{
    return QFileInfo(FileCardJournal::filePathFor(appName)).absolutePath() + QStringLiteral("/notes.txt");
}

FileNoteBook::FileNoteBook(const QString &appName) : m_path(filePathFor(appName))
{
}

bool FileNoteBook::append(const QByteArray &line)
{
    // Notes are private: the file is made for the user alone.
    const QString failure = AppendLine(m_path, line);
    // Only the first failure goes to standard error; later ones still return false.
    if (!failure.isEmpty() && !m_warned) {
        m_warned = true;
        std::fprintf(stderr, AUGURIX_TITLE ": cannot save a note in %s (%s).\n",
                     qPrintable(QDir::toNativeSeparators(m_path)), qPrintable(failure));
    }
    return failure.isEmpty();
}

bool FileNoteBook::replace(const QByteArray &contents)
{
    const QByteArray path = QFile::encodeName(m_path);
    const QByteArray fresh = path + ".new";
    // O_TRUNC drops whatever a failed earlier rewrite left in the .new file, and O_NOFOLLOW
    // refuses a link at that name.
    const int fd = ::open(fresh.constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (fd < 0)
        return false;
    bool written = WriteAll(fd, contents) && ::fsync(fd) == 0;
    // close runs first, so the descriptor is closed even when writing failed, and its error counts
    // too.
    written = ::close(fd) == 0 && written;
    // On any failure the copy is removed and the old notes stay as they were.
    if (!written || ::rename(fresh.constData(), path.constData()) != 0) {
        ::unlink(fresh.constData());
        return false;
    }
    // The rename itself reaches the disk with the folder.
    const int folder = ::open(QFile::encodeName(QFileInfo(m_path).absolutePath()).constData(),
                              O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folder >= 0) {
        ::fsync(folder);
        ::close(folder);
    }
    return true;
}

std::optional<QByteArray> FileNoteBook::contents() const
{
    LineFileText read = ReadLineFile(m_path, kLargestFile);
    // A larger file reads as one byte past the cap, 64 MiB + 1, and is refused rather than cut
    // short.
    if (read.text && read.text->size() > kLargestFile)
        return std::nullopt;
    return std::move(read.text);
}

QString FileNoteBook::location() const
{
    return m_path;
}

} // namespace augurix
