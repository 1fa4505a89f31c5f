#include "platform/linux/LockFileInstanceGuard.h"

#include "core/app/AppInfo.h"

#include <QCoreApplication>
#include <QFile>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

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

LockFileInstanceGuard::LockFileInstanceGuard(const QString &appName, QList<LockFolder> folders)
    : m_appName(appName), m_folders(folders.isEmpty() ? LockFolderCandidates(appName) : std::move(folders))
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

bool LockFileInstanceGuard::anotherIsRunning()
{
    if (m_fd >= 0)
        return false; // asked again after this copy took the lock
    QStringList faults;
    bool another = false;
    for (const LockFolder &folder : std::as_const(m_folders)) {
        QString fault;
        const Outcome outcome = tryFolder(folder, fault);
        if (outcome == Outcome::Unusable) {
            faults << folder.what.arg(folder.path) + QLatin1Char(' ') + fault;
            continue;
        }
        m_folder = folder.path;
        another = outcome == Outcome::HeldByAnother;
        break;
    }
    if (faults.isEmpty())
        return another;
    // Said once, so a user who wonders why the lock is not where the README says learns it.
    m_passedOver =
        faults.join(QStringLiteral("; ")) +
        (m_folder.isEmpty() ? QStringLiteral(", and no other folder can hold the single-copy lock: "
                                             "nothing keeps a second copy from running.")
                            : QStringLiteral(", so the single-copy lock is kept in %1.").arg(m_folder));
    std::fprintf(stderr, AUGURIX_TITLE ": %s\n", qPrintable(m_passedOver));
    return another;
}

LockFileInstanceGuard::Outcome LockFileInstanceGuard::tryFolder(const LockFolder &folder, QString &fault)
{
    fault = LockFolderFault(folder.path, ::getuid(), folder.ownFolder);
    if (!fault.isEmpty())
        return Outcome::Unusable;
    const QString lockPath = folder.path + QLatin1Char('/') + m_appName + QStringLiteral(".lock");
    const QByteArray path = QFile::encodeName(lockPath);
    // A lock file removed by a copy that ended just after this one opened it is tried again;
    // that can happen only as often as copies end, so a few tries are plenty.
    for (int attempt = 0; attempt < 10; ++attempt) {
        const int fd = ::open(path.constData(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOCTTY | O_NOFOLLOW, 0600);
        if (fd < 0) {
            fault = QStringLiteral("cannot hold a lock file (%1)")
                        .arg(QString::fromLocal8Bit(std::strerror(errno)));
            return Outcome::Unusable;
        }
        if (LockWithoutWaiting(fd) != 0) {
            // Only a lock held by a live copy makes this one give way; a file system
            // without locks sends it on to the next folder.
            const int error = errno;
            ::close(fd);
            if (error == EWOULDBLOCK)
                return Outcome::HeldByAnother;
            fault =
                QStringLiteral("cannot lock a file (%1)").arg(QString::fromLocal8Bit(std::strerror(error)));
            return Outcome::Unusable;
        }
        if (!IsFileAt(fd, path)) {
            ::close(fd);
            continue;
        }
        m_fd = fd;
        m_path = lockPath;
        WriteOwner(fd);
        return Outcome::Held;
    }
    fault = QStringLiteral("keeps losing its lock file");
    return Outcome::Unusable;
}

} // namespace augurix
