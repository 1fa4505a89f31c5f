#pragma once

#include "platform/UserFiles.h"

#include <QHash>

namespace augurix {

class FakeUserFiles final : public UserFiles {
public:
    QString save(const QString &path, const QByteArray &bytes) override
    {
        if (!failure.isEmpty())
            return failure;
        files.insert(path, bytes);
        return {};
    }

    QHash<QString, QByteArray> files;
    QString failure; // the reason every save fails with; empty: saves succeed
};

} // namespace augurix
