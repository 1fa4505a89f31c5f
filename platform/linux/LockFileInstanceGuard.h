#pragma once

#include "platform/InstanceGuard.h"

#include <QString>

#include <memory>

class QLockFile;

namespace augurix {

// A per-user lock file named after the program. The copy that holds it keeps it for the
// life of the process; a lock left by a copy that crashed or was killed is taken over.
class LockFileInstanceGuard final : public InstanceGuard {
public:
    explicit LockFileInstanceGuard(const QString &appName);
    ~LockFileInstanceGuard() override;

    // $XDG_RUNTIME_DIR/<app>.lock, or <config>/<app>/<app>.lock where the runtime folder is unset.
    static QString lockPathFor(const QString &appName);

    bool anotherIsRunning() override;

private:
    QString m_path;
    std::unique_ptr<QLockFile> m_lock;
};

} // namespace augurix
