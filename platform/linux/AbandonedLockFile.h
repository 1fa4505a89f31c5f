#pragma once

#include <QString>

namespace augurix {

// How long a lock file may stay empty before it counts as abandoned. Its owner writes
// its process id into it the moment it creates it.
inline constexpr int kAbandonedLockSettleMs = 50;

// Removes the lock file at `path` when it holds no owner: a process killed between
// creating the file and writing its id into it leaves it so. QLockFile cannot tell whose
// such a file is, so it waits until the file is old (30 s for the settings file's write
// lock) or, with ageing turned off, for ever. A lock with an owner is left alone:
// QLockFile takes over one whose owner has gone by itself. Returns true when a file was
// removed.
bool RemoveAbandonedLockFile(const QString &path);

} // namespace augurix
