#include "platform/linux/FileCardJournal.h"

#include "core/app/AppInfo.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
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
    int error = 0;
    if (QDir().mkpath(QFileInfo(m_path).absolutePath())) {
        const int fd =
            ::open(QFile::encodeName(m_path).constData(), O_RDWR | O_CREAT | O_APPEND | O_CLOEXEC, 0666);
        if (fd >= 0) {
            // A line cut by a kill stays on a line of its own, where reading skips it,
            // instead of swallowing this one.
            const QByteArray bytes = EndsInsideLine(fd) ? '\n' + line : line;
            written = WriteAll(fd, bytes) && ::fdatasync(fd) == 0;
            error = errno;
            written = (::close(fd) == 0) && written;
        } else {
            error = errno;
        }
    } else {
        error = EACCES;
    }
    if (!written && !m_warned) {
        m_warned = true;
        std::fprintf(stderr,
                     AUGURIX_TITLE ": cannot record the card of the day in %s (%s); the program goes on "
                                   "without the journal of past cards.\n",
                     qPrintable(QDir::toNativeSeparators(m_path)), std::strerror(error));
    }
    return written;
}

std::optional<QByteArray> FileCardJournal::contents() const
{
    QFile file(m_path);
    if (!file.exists())
        return QByteArray();
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    QByteArray text = file.readAll();
    if (file.error() != QFileDevice::NoError)
        return std::nullopt;
    return text;
}

QString FileCardJournal::location() const
{
    return m_path;
}

} // namespace augurix
