#include "platform/linux/FileNoteBook.h"

#include "core/app/AppInfo.h"
#include "platform/linux/FileCardJournal.h"
#include "platform/linux/PrivateFolder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace augurix {

namespace {

bool WriteAll(int fd, const QByteArray &bytes)
{
    qsizetype done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.constData() + done, static_cast<size_t>(bytes.size() - done));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        done += n;
    }
    return true;
}

// Whether the file ends in the middle of a line: the last write was cut short.
bool EndsInsideLine(int fd)
{
    const off_t size = ::lseek(fd, 0, SEEK_END);
    char last = '\n';
    return size > 0 && ::pread(fd, &last, 1, size - 1) == 1 && last != '\n';
}

} // namespace

QString FileNoteBook::filePathFor(const QString &appName)
{
    return QFileInfo(FileCardJournal::filePathFor(appName)).absolutePath() + QStringLiteral("/notes.txt");
}

FileNoteBook::FileNoteBook(const QString &appName) : m_path(filePathFor(appName))
{
}

bool FileNoteBook::append(const QByteArray &line)
{
    bool written = false;
    int error = 0;
    const std::optional<FolderFailure> folder = MakePrivateFolder(QFileInfo(m_path).absolutePath());
    if (!folder) {
        // Notes are private: the file is made for the user alone, and only a plain file
        // is written to (O_NONBLOCK: a FIFO put in its place cannot stall the window).
        const int fd = ::open(QFile::encodeName(m_path).constData(),
                              O_RDWR | O_CREAT | O_APPEND | O_CLOEXEC | O_NONBLOCK, 0600);
        struct stat status {};
        if (fd >= 0 && ::fstat(fd, &status) == 0 && S_ISREG(status.st_mode)) {
            // A line cut by a kill stays on a line of its own, where reading skips it,
            // instead of swallowing this one.
            const QByteArray bytes = EndsInsideLine(fd) ? '\n' + line : line;
            written = WriteAll(fd, bytes) && ::fdatasync(fd) == 0;
            error = errno;
        } else {
            error = fd >= 0 ? EINVAL : errno;
        }
        if (fd >= 0 && ::close(fd) != 0 && written) {
            written = false;
            error = errno;
        }
    }
    if (!written && !m_warned) {
        m_warned = true;
        const QString reason = folder ? Describe(*folder) : QString::fromLocal8Bit(std::strerror(error));
        std::fprintf(stderr, AUGURIX_TITLE ": cannot save a note in %s (%s).\n",
                     qPrintable(QDir::toNativeSeparators(m_path)), qPrintable(reason));
    }
    return written;
}

bool FileNoteBook::replace(const QByteArray &contents)
{
    const QByteArray path = QFile::encodeName(m_path);
    const QByteArray fresh = path + ".new";
    const int fd = ::open(fresh.constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (fd < 0)
        return false;
    bool written = WriteAll(fd, contents) && ::fsync(fd) == 0;
    written = ::close(fd) == 0 && written;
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
    const int fd = ::open(QFile::encodeName(m_path).constData(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0)
        return errno == ENOENT ? std::optional<QByteArray>(QByteArray()) : std::nullopt;
    struct stat status {};
    std::optional<QByteArray> result;
    if (::fstat(fd, &status) == 0 && S_ISREG(status.st_mode) && status.st_size <= kLargestFile) {
        QFile file;
        if (file.open(fd, QIODevice::ReadOnly, QFileDevice::DontCloseHandle)) {
            QByteArray text = file.read(kLargestFile + 1);
            if (file.error() == QFileDevice::NoError && text.size() <= kLargestFile)
                result = std::move(text);
        }
    }
    ::close(fd);
    return result;
}

QString FileNoteBook::location() const
{
    return m_path;
}

} // namespace augurix
