#pragma once

#include "platform/InstanceGuard.h"
#include "platform/linux/LockFolder.h"

#include <QString>

namespace augurix {

// A per-user lock file named after the program, locked with an advisory lock (flock) on
// a descriptor that stays open for the life of the process. The kernel drops the lock
// when its holder ends in whatever way, so nothing is ever judged stale: a copy that is
// alive keeps its lock however long it stalls, and one that crashed or was killed has
// lost it. A copy that ends normally removes the file.
//
// The file lives in the first private folder that can hold it (LockFolder.h). Passing
// over a folder is said once on standard error; where no folder can hold it at all, the
// program runs rather than not at all.
class LockFileInstanceGuard final : public InstanceGuard {
public:
    // folders: the places to try, best first; by default LockFolderCandidates(appName).
    explicit LockFileInstanceGuard(const QString &appName, QList<LockFolder> folders = {});
    ~LockFileInstanceGuard() override;
    LockFileInstanceGuard(const LockFileInstanceGuard &) = delete;
    LockFileInstanceGuard &operator=(const LockFileInstanceGuard &) = delete;

    bool anotherIsRunning() override;

    // The folder that held the lock, whether this copy's or the one it gave way to; empty
    // before anotherIsRunning() and where no folder could hold it.
    QString folder() const { return m_folder; }
    // Whether this copy holds the lock now.
    bool holdsLock() const { return m_fd >= 0; }
    // Why folders were passed over, one sentence; empty when the first one served.
    QString passedOver() const { return m_passedOver; }

private:
    enum class Outcome { Held, HeldByAnother, Unusable };
    Outcome tryFolder(const LockFolder &folder, QString &fault);

    QString m_appName;
    QList<LockFolder> m_folders;
    QString m_folder;
    QString m_path;
    QString m_passedOver;
    int m_fd = -1; // open and locked while this copy holds the lock
};

} // namespace augurix
