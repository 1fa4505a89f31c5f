#pragma once

#include "platform/CardJournal.h"

namespace augurix {

// $XDG_DATA_HOME/<app>/history.txt (~/.local/share/... by default). Each line goes to
// the end of the file in one write and is flushed to the disk at once. The file is made
// 0600 and the folders 0700; only a regular file is read or written.
class FileCardJournal final : public CardJournal {
public:
    // The most that is read: a line a day for ten years is 51 KB, so 16 MiB (over a
    // million lines) is no journal this program wrote, and is refused rather than read.
    static constexpr qsizetype kMaxJournalBytes = 16 * 1024 * 1024;

    explicit FileCardJournal(const QString &appName);
    static QString filePathFor(const QString &appName);

    bool append(const QByteArray &line) override;
    JournalText contents() const override;
    QString location() const override;

private:
    QString m_path;
    bool m_warned = false;
};

} // namespace augurix
