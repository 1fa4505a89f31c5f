#pragma once

#include <QList>
#include <QString>

#include <sys/types.h>

namespace augurix {

// Where this user's copies of the program meet: the single-copy lock file and the socket
// of the copy that holds it. Only a folder closed to everyone else will do: whoever can
// write there could remove the lock and run a second copy, or answer in the running
// copy's place.

struct LockFolder {
    QString path;
    bool ownFolder = false; // the program's own, made when missing; else the session's
    QString what;           // how a message names it, %1 the path ("the settings folder %1")
};

// The places to try, best first: $XDG_RUNTIME_DIR as it is (where set), then
// <config>/<app>, then /tmp/<app>-<uid>.
QList<LockFolder> LockFolderCandidates(const QString &appName);

// Why `folder` cannot hold the lock for user `uid`, in a few words ("does not exist",
// "belongs to another user", ...); empty when it can: a folder, owned by `uid`, that no
// one else may enter.
//
// The runtime folder is the session's: it is only looked at, never made or changed. A
// folder of the program's own (`ownFolder`) is made (0700) when missing and, when it is
// this user's but open to others, closed; a symbolic link never counts as one.
QString LockFolderFault(const QString &folder, uid_t uid, bool ownFolder);

} // namespace augurix
