/*
 * Makes folders private (0700) a level at a time, puts into words why that failed, and makes a
 * missing file 0600 without touching one that exists.
 */
#include "platform/linux/PrivateFolder.h"

#include <QDir>
#include <QFile>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace augurix {

std::optional<FolderFailure> MakePrivateFolder(const QString &path)
{
    const QString absolute = QDir::cleanPath(QDir::current().absoluteFilePath(path));
    // From the top down: each folder's step fails with its own errno.
    qsizetype end = 0;
    while (end < absolute.size()) {
        // The search starts past the leading slash, so /home/u/x yields /home, then /home/u, then
        // /home/u/x.
        end = absolute.indexOf(QLatin1Char('/'), end + 1);
        if (end < 0)
            end = absolute.size();
        const QString folder = absolute.left(end);
        const QByteArray name = QFile::encodeName(folder);
        struct stat info {};
        if (::stat(name.constData(), &info) == 0) {
            if (!S_ISDIR(info.st_mode))
                return FolderFailure{ENOTDIR, folder};
            // A folder that is already there keeps its mode; only folders made here are 0700.
            continue;
        }
        if (errno != ENOENT)
            return FolderFailure{errno, folder};
        // EEXIST means another process made it after the stat, which is fine.
        if (::mkdir(name.constData(), 0700) != 0 && errno != EEXIST)
            return FolderFailure{errno, folder};
    }
    return std::nullopt;
}

QString Describe(const FolderFailure &failure)
{
    const QString folder = QDir::toNativeSeparators(failure.folder);
    if (failure.error == ENOTDIR)
        return QStringLiteral("%1 is a file, not a folder").arg(folder);
    return QStringLiteral("the folder %1 could not be made (%2)")
        .arg(folder, QString::fromLocal8Bit(std::strerror(failure.error)));
}

int CreatePrivateFile(const QString &path)
{
    const int fd = ::open(QFile::encodeName(path).constData(),
                          O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOCTTY | O_NONBLOCK, 0600);
    if (fd < 0)
        return errno == EEXIST ? 0 : errno;
    ::close(fd);
    return 0;
}

} // namespace augurix
