#pragma once

#include <QByteArray>
#include <QString>

namespace augurix {

// Files the user names (an export of the journal): written whole or not at all.
class UserFiles {
public:
    virtual ~UserFiles() = default;
    // Replaces the file at `path` with `bytes`. Empty on success, else the reason.
    virtual QString save(const QString &path, const QByteArray &bytes) = 0;
};

} // namespace augurix
