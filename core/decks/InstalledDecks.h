#pragma once

#include "core/cards/Catalogue.h"
#include "core/decks/DeckManifest.h"

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

namespace augurix {

class DeckLibrary;

// A card's canonical id: "major_arcana.08" (Strength), "minor_arcana.wands.ace".
QString CanonicalCardId(CardIndex index);

// One folder of pictures of a deck: h<N>/ (raster, N pixels tall) or scalable/ (SVG).
struct DeckRoot {
    QString name;
    int height = 0; // 0: scalable
    // The file of each card this root has: "major_arcana/08" -> "h1200/major_arcana/08.png".
    QHash<QString, QString> files;
};

// An installed deck, ready to give the file of any card.
struct InstalledDeck {
    DeckManifest manifest;
    QString folder;
    QList<DeckRoot> roots;            // raster roots by height, then scalable/
    QHash<QString, QString> altTexts; // by canonical id
};

// A card's file in a deck: absolute path, and whether it is an SVG.
struct DeckCardFile {
    QString path;
    bool scalable = false;
};

// Everything a folder under a deck root holds, as the menu and --decks list it.
struct DeckFolder {
    QString folder;
    QString manifestPath;
    std::optional<DeckManifest> manifest; // none: the problem says why
    DeckProblem problem;
    bool shadowed = false; // a deck of the same id came first: never used
};

// The largest deck.toml read, and the largest card file.
inline constexpr qint64 kMaxManifestBytes = 1024 * 1024;
inline constexpr qint64 kMaxCardFileBytes = 64 * 1024 * 1024;

// Every folder holding a deck.toml, in lookup order: root by root, folders by name. The
// first deck of an id wins; later ones are marked shadowed. Reads each deck.toml.
QList<DeckFolder> ListDecks(const DeckLibrary &library);

// Every deck the menu offers, in lookup order: those whose deck.toml is usable and comes
// first for its id, each with its folders of pictures read.
QList<InstalledDeck> UsableDecks(const DeckLibrary &library, const QStringList &languages = {});

// The deck of `id`, reading deck.toml files in lookup order only until it is found, then
// that deck's own folders. `languages` are the user's language tags, best first ("pt-BR").
std::optional<InstalledDeck> FindDeck(const DeckLibrary &library, const QString &id,
                                      const QStringList &languages = {});

// Reads a deck's folders of pictures (and its alt text in the first of `languages` it has).
InstalledDeck ReadDeckFolder(const DeckLibrary &library, const QString &folder, const DeckManifest &manifest,
                             const QStringList &languages = {});

// The roots to try for a picture `pixelHeight` pixels tall, best first: the smallest
// raster root at least that tall, else the largest; then the other raster roots, nearest
// first; scalable/ last.
QList<const DeckRoot *> RootsFor(const InstalledDeck &deck, int pixelHeight);

// The file of a card for a picture `pixelHeight` pixels tall; none when the deck leaves
// the card out or has no file for it.
std::optional<DeckCardFile> CardFile(const InstalledDeck &deck, CardIndex index, int pixelHeight);

// How many of the 78 cards the deck has a file for.
int CardsFound(const InstalledDeck &deck);

} // namespace augurix
