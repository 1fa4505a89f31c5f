/*
 * In-memory DeckLibrary for tests: folders exist only as prefixes of the file paths in `content`,
 * and `notRegular` adds names that are listed but never read. subfolders and files derive their
 * listings from those paths through children, readFile counts and records every attempt, and
 * makeUserFolder returns the first root.
 */
#pragma once

#include "platform/DeckLibrary.h"

#include <QMap>
#include <QSet>

namespace augurix {

// Decks in memory: `content` maps a file's absolute path to its bytes; a path in
// `notRegular` plays a FIFO or a device (listed, never read).
class FakeDeckLibrary final : public DeckLibrary {
public:
    QStringList roots() const override { return rootFolders; }
    QStringList subfolders(const QString &folder) const override { return children(folder, true); }
    QStringList files(const QString &folder) const override { return children(folder, false); }
    std::optional<QByteArray> readFile(const QString &path, qint64 maxBytes) const override
    {
        ++reads;
        readPaths.append(path);
        // A read fails for a notRegular path, an unknown path, or content larger than maxBytes;
        // content of exactly maxBytes still reads.
        if (notRegular.contains(path) || !content.contains(path) || content.value(path).size() > maxBytes)
            return std::nullopt;
        return content.value(path);
    }
    QString makeUserFolder() override
    {
        ++madeUserFolder;
        // value(0) gives an empty string when rootFolders is empty, which plays a folder that
        // cannot be made.
        return rootFolders.value(0);
    }

    void add(const QString &path, const QByteArray &bytes) { content.insert(path, bytes); }

    QStringList rootFolders{QStringLiteral("/home/user/.local/share/tarot/decks"),
                            QStringLiteral("/usr/share/tarot/decks")};
    QMap<QString, QByteArray> content;
    QSet<QString> notRegular;
    mutable int reads = 0;
    mutable QStringList readPaths;
    int madeUserFolder = 0;

private:
    QStringList children(const QString &folder, bool folders) const
    {
        QStringList names;
        const QString prefix = folder + QLatin1Char('/');
        for (auto it = content.keyBegin(); it != content.keyEnd(); ++it) {
            if (!it->startsWith(prefix))
                continue;
            const QString rest = it->mid(prefix.size());
            const qsizetype slash = rest.indexOf(QLatin1Char('/'));
            // A key under the folder counts as a subfolder when a slash remains after the prefix,
            // and as a file otherwise: for "/d", "/d/a/x.png" gives subfolder "a" and "/d/y.png"
            // gives file "y.png".
            if (folders != (slash >= 0))
                continue;
            const QString name = folders ? rest.left(slash) : rest;
            if (!names.contains(name))
                names.append(name);
        }
        for (const QString &path : notRegular) {
            if (!folders && path.startsWith(prefix) && !path.mid(prefix.size()).contains(QLatin1Char('/')) &&
                !names.contains(path.mid(prefix.size())))
                names.append(path.mid(prefix.size()));
        }
        names.sort();
        return names;
    }
};

} // namespace augurix
