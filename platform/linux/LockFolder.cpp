#include "platform/linux/LockFolder.h"

#include "platform/linux/PrivateFolder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

#include <cerrno>
#include <cstring>
#include <sys/stat.h>
#include <unistd.h>

namespace augurix {

namespace {

QString ModeText(mode_t mode)
{
    return QStringLiteral("mode %1").arg(mode & 07777, 4, 8, QLatin1Char('0'));
}

QString Reason(int error)
{
    return QString::fromLocal8Bit(std::strerror(error));
}

} // namespace

QList<LockFolder> LockFolderCandidates(const QString &appName)
{
    QList<LockFolder> folders;
    const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
    if (!runtime.isEmpty())
        folders.append({runtime, false, QStringLiteral("the runtime folder %1 (XDG_RUNTIME_DIR)")});
    folders.append(
        {QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + QLatin1Char('/') + appName,
         true, QStringLiteral("the settings folder %1")});
    folders.append({QStringLiteral("/tmp/%1-%2").arg(appName).arg(::getuid()), true,
                    QStringLiteral("the temporary folder %1")});
    return folders;
}

QString LockFolderFault(const QString &folder, uid_t uid, bool ownFolder)
{
    if (folder.isEmpty() || !QDir::isAbsolutePath(folder))
        return QStringLiteral("is not an absolute path");
    const QByteArray path = QFile::encodeName(folder);
    if (ownFolder) {
        // Made private from the start, as is any missing folder above it (a failure there
        // shows in the mkdir below); an existing one is judged below.
        MakePrivateFolder(QFileInfo(folder).absolutePath());
        if (::mkdir(path.constData(), 0700) != 0 && errno != EEXIST)
            return QStringLiteral("cannot be made (%1)").arg(Reason(errno));
    }
    struct stat info {};
    // The session's folder may be reached through a link; one of our own must not be
    // one, or someone else's folder could stand behind it.
    const int found = ownFolder ? ::lstat(path.constData(), &info) : ::stat(path.constData(), &info);
    if (found != 0)
        return errno == ENOENT ? QStringLiteral("does not exist") : Reason(errno);
    if (!S_ISDIR(info.st_mode))
        return ownFolder && S_ISLNK(info.st_mode) ? QStringLiteral("is a symbolic link")
                                                  : QStringLiteral("is not a folder");
    if (info.st_uid != uid)
        return QStringLiteral("belongs to another user");
    if ((info.st_mode & 0077) == 0)
        return {};
    if (ownFolder && ::chmod(path.constData(), 0700) == 0)
        return {};
    return QStringLiteral("is open to other users (%1)").arg(ModeText(info.st_mode));
}

} // namespace augurix
