#include "platform/linux/LineFile.h"

#include "platform/linux/PrivateFolder.h"

#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace augurix {

namespace {

QString ErrorText(int error)
{
    return QString::fromLocal8Bit(std::strerror(error));
}

// What stands at a file's place when it is not a regular file, in words.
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

// Opens without waiting: a named pipe with no writer would hold open() (and a read) for
// ever. Whatever is not a regular file is refused.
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

// Whether the file ends in the middle of a line: the last write was cut short.
bool EndsInsideLine(int fd)
{
    const off_t size = ::lseek(fd, 0, SEEK_END);
    char last = '\n';
    return size > 0 && ::pread(fd, &last, 1, size - 1) == 1 && last != '\n';
}

} // namespace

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

QString AppendLine(const QString &path, const QByteArray &line)
{
    if (const auto folder = MakePrivateFolder(QFileInfo(path).absolutePath()))
        return Describe(*folder);
    const OpenedFile opened = OpenRegularFile(path, O_RDWR | O_CREAT | O_APPEND, 0600);
    if (opened.fd < 0)
        return opened.failure;
    // A line cut by a kill stays on a line of its own, where reading skips it, instead of
    // swallowing this one.
    const QByteArray bytes = EndsInsideLine(opened.fd) ? '\n' + line : line;
    QString failure;
    if (!WriteAll(opened.fd, bytes) || ::fdatasync(opened.fd) != 0)
        failure = ErrorText(errno);
    if (::close(opened.fd) != 0 && failure.isEmpty())
        failure = ErrorText(errno);
    return failure;
}

LineFileText ReadLineFile(const QString &path, qsizetype cap)
{
    const OpenedFile opened = OpenRegularFile(path, O_RDONLY, 0);
    if (opened.fd < 0) {
        if (opened.error == ENOENT)
            return {QByteArray(), {}};
        return {std::nullopt, opened.failure};
    }
    // Read up to the cap and one byte more, whatever the file's size says: a file that
    // grows while it is read must not be read without end either.
    QByteArray text;
    QString failure;
    while (failure.isEmpty() && text.size() <= cap) {
        char buffer[65536];
        const qsizetype want = std::min<qsizetype>(sizeof buffer, cap + 1 - text.size());
        const ssize_t n = ::read(opened.fd, buffer, static_cast<size_t>(want));
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            failure = ErrorText(errno);
        else if (n == 0)
            break;
        else
            text.append(buffer, n);
    }
    ::close(opened.fd);
    if (!failure.isEmpty())
        return {std::nullopt, failure};
    return {text, {}};
}

} // namespace augurix
