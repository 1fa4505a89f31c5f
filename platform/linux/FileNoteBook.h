#pragma once

#include "platform/NoteBook.h"

namespace augurix {

// notes.txt beside the journal of past cards ($XDG_DATA_HOME/<app>/notes.txt), private to
// the user (0600). Each record goes to the end of the file in one write and is flushed to
// the disk at once. Only a plain file is read, and only up to a size no notes reach.
class FileNoteBook final : public NoteBook {
public:
    static constexpr qint64 kLargestFile = 64 * 1024 * 1024;

    explicit FileNoteBook(const QString &appName);
    static QString filePathFor(const QString &appName);

    bool append(const QByteArray &line) override;
    std::optional<QByteArray> contents() const override;
    bool replace(const QByteArray &contents) override;
    QString location() const override;

private:
    QString m_path;
    bool m_warned = false;
};

} // namespace augurix
