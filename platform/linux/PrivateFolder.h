#pragma once

#include <QString>

#include <optional>

namespace augurix {

// Why a folder could not be made: the errno of the step that failed, and the folder it
// failed on (which may be one above the folder asked for).
struct FolderFailure {
    int error = 0;
    QString folder;
};

// Makes `path` and every missing folder above it, each readable by the user alone
// (0700, whatever the umask): they hold the user's own data. Folders already there are
// left as they are.
std::optional<FolderFailure> MakePrivateFolder(const QString &path);

// The failure in words, for a message: "/a/b is a file, not a folder", or
// "the folder /a/b could not be made (Permission denied)".
QString Describe(const FolderFailure &failure);

// Creates `path` empty with mode 0600 when there is no file there, so that a file written
// over it later keeps that mode. Returns 0 or the errno of the failure.
int CreatePrivateFile(const QString &path);

} // namespace augurix
