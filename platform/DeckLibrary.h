#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <optional>

namespace augurix {

// The decks of card pictures the user installed, as folders of files. Paths are absolute
// and use '/'. Nothing here ever waits: a missing or unreadable folder reads as empty.
class DeckLibrary {
public:
    virtual ~DeckLibrary() = default;

    // The folders whose immediate sub-folders are decks, in the order their decks are
    // looked up: the user's own first.
    virtual QStringList roots() const = 0;
    // The names of the sub-folders, and of the files, directly in `folder`, sorted.
    virtual QStringList subfolders(const QString &folder) const = 0;
    virtual QStringList files(const QString &folder) const = 0;
    // The whole of a regular file of at most `maxBytes`; nothing for anything else (missing,
    // unreadable, larger, a folder, a FIFO, a device).
    virtual std::optional<QByteArray> readFile(const QString &path, qint64 maxBytes) const = 0;

    // The user's own folder of decks, created if needed; empty when it cannot be.
    virtual QString makeUserFolder() = 0;
};

} // namespace augurix
