#include "platform/linux/LockFileInstanceGuard.h"

#include "platform/linux/AbandonedLockFile.h"

#include <QDir>
#include <QFileInfo>
#include <QLockFile>
#include <QStandardPaths>

namespace augurix {

LockFileInstanceGuard::LockFileInstanceGuard(const QString &appName) : m_path(lockPathFor(appName))
{
}

LockFileInstanceGuard::~LockFileInstanceGuard() = default;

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
    if (m_lock)
        return false; // asked again after this copy took the lock
    QDir().mkpath(QFileInfo(m_path).absolutePath());
    // Ageing is off below, so an empty lock left by a copy killed while making it would
    // keep every later copy out.
    RemoveAbandonedLockFile(m_path);
    auto lock = std::make_unique<QLockFile>(m_path);
    // Never stale by age: a running copy may hold the lock for weeks. QLockFile still
    // takes over a lock whose owner process is gone.
    lock->setStaleLockTime(0);
    if (lock->tryLock(0)) {
        m_lock = std::move(lock);
        return false;
    }
    // Only a lock held by a live copy makes this one give way. A folder we cannot write
    // must not keep the program from starting at all.
    return lock->error() == QLockFile::LockFailedError;
}

} // namespace augurix
