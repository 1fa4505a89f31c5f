#pragma once

#include "platform/InstanceGuard.h"

#include <QString>

namespace augurix {

// A per-user lock file named after the program, locked with an advisory lock (flock) on
// a descriptor that stays open for the life of the process. The kernel drops the lock
// when its holder ends in whatever way, so nothing is ever judged stale: a copy that is
// alive keeps its lock however long it stalls, and one that crashed or was killed has
// lost it. A copy that ends normally removes the file.
class LockFileInstanceGuard final : public InstanceGuard {
public:
    explicit LockFileInstanceGuard(const QString &appName);
    ~LockFileInstanceGuard() override;
    LockFileInstanceGuard(const LockFileInstanceGuard &) = delete;
    LockFileInstanceGuard &operator=(const LockFileInstanceGuard &) = delete;

    // $XDG_RUNTIME_DIR/<app>.lock, or <config>/<app>/<app>.lock where the runtime folder is unset.
    static QString lockPathFor(const QString &appName);

    bool anotherIsRunning() override;

private:
    QString m_path;
    int m_fd = -1; // open and locked while this copy holds the lock
};

} // namespace augurix
