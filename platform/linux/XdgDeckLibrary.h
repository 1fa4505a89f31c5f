#pragma once

#include "platform/DeckLibrary.h"

namespace augurix {

// The decks under $XDG_DATA_HOME/tarot/decks, then under <dir>/tarot/decks for each
// folder of $XDG_DATA_DIRS (the XDG defaults when unset). Files are opened without
// blocking and only when they are regular files.
class XdgDeckLibrary final : public DeckLibrary {
public:
    XdgDeckLibrary();

    QStringList roots() const override;
    QStringList subfolders(const QString &folder) const override;
    QStringList files(const QString &folder) const override;
    std::optional<QByteArray> readFile(const QString &path, qint64 maxBytes) const override;
    QString makeUserFolder() override;

    // The roots for the given values of XDG_DATA_HOME, HOME and XDG_DATA_DIRS.
    static QStringList RootsFor(const QString &dataHome, const QString &home, const QString &dataDirs);

private:
    QStringList m_roots;
    QString m_userRoot;
};

} // namespace augurix
