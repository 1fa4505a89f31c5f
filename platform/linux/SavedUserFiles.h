#pragma once

#include "platform/UserFiles.h"

namespace augurix {

// Through a temporary file beside the target and a rename (QSaveFile): a failure or a kill
// leaves the old file, never half of the new one.
class SavedUserFiles final : public UserFiles {
public:
    QString save(const QString &path, const QByteArray &bytes) override;
};

} // namespace augurix
