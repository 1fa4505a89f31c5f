#pragma once

#include "platform/CardJournal.h"

namespace augurix {

// $XDG_DATA_HOME/<app>/history.txt (~/.local/share/... by default). Each line goes to
// the end of the file in one write and is flushed to the disk at once.
class FileCardJournal final : public CardJournal {
public:
    explicit FileCardJournal(const QString &appName);
    static QString filePathFor(const QString &appName);

    bool append(const QByteArray &line) override;
    std::optional<QByteArray> contents() const override;
    QString location() const override;

private:
    QString m_path;
    bool m_warned = false;
};

} // namespace augurix
