#include "platform/linux/FileCardJournal.h"

#include "core/app/AppInfo.h"
#include "platform/linux/PrivateFolder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

#include <algorithm>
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
        if (n <= 0) {
            if (n == 0)
                errno = EIO;
            return false;
        }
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

QString ErrorText(int error)
{
    return QString::fromLocal8Bit(std::strerror(error));
}

// What stands at the journal's place when it is not a regular file, in words.
QString NotARegularFile(mode_t mode)
{
    const char *kind = S_ISFIFO(mode)   ? "a named pipe"
                       : S_ISDIR(mode)  ? "a folder"
                       : S_ISCHR(mode)  ? "a character device"
                       : S_ISBLK(mode)  ? "a block device"
                       : S_ISSOCK(mode) ? "a socket"
                                        : "something other than a file";
    return QStringLiteral("it is %1, not a regular file").arg(QLatin1String(kind));
}

struct OpenedFile {
    int fd = -1;
    int error = 0;   // the errno of open() when it failed
    QString failure; // why there is no descriptor
};

// Opens the journal without waiting: a named pipe with no writer would hold open() (and
// a read) for ever. Whatever is not a regular file is refused.
OpenedFile OpenRegularFile(const QString &path, int flags, mode_t mode)
{
    OpenedFile opened;
    opened.fd = ::open(QFile::encodeName(path).constData(), flags | O_NONBLOCK | O_CLOEXEC | O_NOCTTY, mode);
    if (opened.fd < 0) {
        opened.error = errno;
        opened.failure = ErrorText(opened.error);
        return opened;
    }
    struct stat info {};
    if (::fstat(opened.fd, &info) != 0)
        opened.failure = ErrorText(errno);
    else if (!S_ISREG(info.st_mode))
        opened.failure = NotARegularFile(info.st_mode);
    if (!opened.failure.isEmpty()) {
        ::close(opened.fd);
        opened.fd = -1;
    }
    return opened;
}

} // namespace

QString FileCardJournal::filePathFor(const QString &appName)
{
    const QString base = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    return base + QLatin1Char('/') + appName + QStringLiteral("/history.txt");
}

FileCardJournal::FileCardJournal(const QString &appName) : m_path(filePathFor(appName))
{
}

bool FileCardJournal::append(const QByteArray &line)
{
    bool written = false;
    QString failure;
    if (const auto folder = MakePrivateFolder(QFileInfo(m_path).absolutePath())) {
        failure = Describe(*folder);
    } else {
        // The user's own record: readable by the user alone.
        const OpenedFile opened = OpenRegularFile(m_path, O_RDWR | O_CREAT | O_APPEND, 0600);
        const int fd = opened.fd;
        failure = opened.failure;
        if (fd >= 0) {
            // A line cut by a kill stays on a line of its own, where reading skips it,
            // instead of swallowing this one.
            const QByteArray bytes = EndsInsideLine(fd) ? '\n' + line : line;
            written = WriteAll(fd, bytes) && ::fdatasync(fd) == 0;
            if (!written)
                failure = ErrorText(errno);
            if (::close(fd) != 0 && written) {
                written = false;
                failure = ErrorText(errno);
            }
        }
    }
    if (!written && !m_warned) {
        m_warned = true;
        std::fprintf(stderr,
                     AUGURIX_TITLE ": cannot record the card of the day in %s (%s); the program goes on "
                                   "without the journal of past cards.\n",
                     qPrintable(QDir::toNativeSeparators(m_path)), qPrintable(failure));
    }
    return written;
}

JournalText FileCardJournal::contents() const
{
    const OpenedFile opened = OpenRegularFile(m_path, O_RDONLY, 0);
    if (opened.fd < 0) {
        if (opened.error == ENOENT)
            return {QByteArray(), {}};
        return {std::nullopt, opened.failure};
    }
    const int fd = opened.fd;
    QString failure;
    // Read up to the cap and one byte more, whatever the file's size says: a file that
    // grows while it is read must not be read without end either.
    QByteArray text;
    bool failed = false;
    while (!failed && text.size() <= kMaxJournalBytes) {
        char buffer[65536];
        const qsizetype want = std::min<qsizetype>(sizeof buffer, kMaxJournalBytes + 1 - text.size());
        const ssize_t n = ::read(fd, buffer, static_cast<size_t>(want));
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0) {
            failed = true;
            failure = ErrorText(errno);
        } else if (n == 0) {
            break;
        } else {
            text.append(buffer, n);
        }
    }
    ::close(fd);
    if (failed)
        return {std::nullopt, failure};
    if (text.size() > kMaxJournalBytes)
        return {std::nullopt,
                QStringLiteral("it is larger than %1 MiB, far more than a journal of past cards "
                               "ever holds")
                    .arg(kMaxJournalBytes / (1024 * 1024))};
    return {text, {}};
}

QString FileCardJournal::location() const
{
    return m_path;
}

} // namespace augurix
