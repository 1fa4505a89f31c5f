#include "platform/linux/LockFileInstanceGuard.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace augurix {

namespace {

// Whether `fd` is the file that `path` names now, and not one removed from under it.
bool IsFileAt(int fd, const QByteArray &path)
{
    struct stat open {};
    struct stat named {};
    return ::fstat(fd, &open) == 0 && ::stat(path.constData(), &named) == 0 && open.st_dev == named.st_dev &&
           open.st_ino == named.st_ino;
}

int LockWithoutWaiting(int fd)
{
    int result = 0;
    do {
        result = ::flock(fd, LOCK_EX | LOCK_NB);
    } while (result != 0 && errno == EINTR);
    return result;
}

// The holder's process id, for whoever looks at the file; the lock itself is the flock,
// so a failed write changes nothing.
bool WriteOwner(int fd)
{
    const QByteArray owner = QByteArray::number(QCoreApplication::applicationPid()) + '\n';
    return ::ftruncate(fd, 0) == 0 &&
           ::pwrite(fd, owner.constData(), size_t(owner.size()), 0) == owner.size();
}

} // namespace

LockFileInstanceGuard::LockFileInstanceGuard(const QString &appName) : m_path(lockPathFor(appName))
{
}

LockFileInstanceGuard::~LockFileInstanceGuard()
{
    if (m_fd < 0)
        return;
    // Removed while still locked, so a copy that opened it meanwhile finds, once it has the
    // lock, that its file is no longer the lock file and opens the new one.
    const QByteArray path = QFile::encodeName(m_path);
    if (IsFileAt(m_fd, path))
        ::unlink(path.constData());
    ::close(m_fd);
}

QString LockFileInstanceGuard::lockPathFor(const QString &appName)
{
    const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
    const QString folder = runtime.isEmpty()
                               ? QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
                                     QLatin1Char('/') + appName
                               : runtime;
    return folder + QLatin1Char('/') + appName + QStringLiteral(".lock");
}

bool LockFileInstanceGuard::anotherIsRunning()
{
    if (m_fd >= 0)
        return false; // asked again after this copy took the lock
    QDir().mkpath(QFileInfo(m_path).absolutePath());
    const QByteArray path = QFile::encodeName(m_path);
    // A lock file removed by a copy that ended just after this one opened it is tried again;
    // that can happen only as often as copies end, so a few tries are plenty.
    for (int attempt = 0; attempt < 10; ++attempt) {
        const int fd = ::open(path.constData(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOCTTY, 0600);
        // A folder or file we cannot use must not keep the program from starting at all.
        if (fd < 0)
            return false;
        if (LockWithoutWaiting(fd) != 0) {
            // Only a lock held by a live copy makes this one give way; a file system
            // without locks must not stop the program either.
            const bool heldByAnother = errno == EWOULDBLOCK;
            ::close(fd);
            return heldByAnother;
        }
        if (!IsFileAt(fd, path)) {
            ::close(fd);
            continue;
        }
        m_fd = fd;
        WriteOwner(fd);
        return false;
    }
    return false;
}

} // namespace augurix
