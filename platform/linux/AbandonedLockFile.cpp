#include "platform/linux/AbandonedLockFile.h"

#include <QFileInfo>
#include <QLockFile>
#include <QThread>

namespace augurix {

namespace {

bool HasOwner(const QLockFile &lock)
{
    qint64 pid = 0;
    QString host;
    QString app;
    return lock.getLockInfo(&pid, &host, &app);
}

} // namespace

bool RemoveAbandonedLockFile(const QString &path)
{
    QLockFile lock(path);
    if (!QFileInfo::exists(path) || HasOwner(lock))
        return false;
    // Two copies clearing the same file at once: only one looks, and it looks again after
    // a pause, so it never takes the fresh lock of a copy that has just made one.
    QLockFile guard(path + QStringLiteral(".rmlock"));
    if (!guard.tryLock(0))
        return false;
    QThread::msleep(kAbandonedLockSettleMs);
    if (!QFileInfo::exists(path) || HasOwner(lock))
        return false;
    return lock.removeStaleLockFile();
}

} // namespace augurix
