/*
 * Finds decks through the DeckLibrary and resolves each card to a picture file. ListDecks and
 * FindDeck walk every root's subfolders that hold a deck.toml, in the same order, so the first
 * deck of an id is the one both see. ReadDeckFolder then indexes each h<N>/ and scalable/ folder
 * with AddFiles, as a map from a card's file stem to its file. CardFile maps a card to its stem
 * through the manifest's remapping and exclusions, then tries the roots in the order RootsFor
 * chooses. The InstalledDeck carries all the state these calls share.
 */
#include "core/decks/InstalledDecks.h"

#include "platform/DeckLibrary.h"

#include <QCoreApplication>
#include <QRegularExpression>
#include <QSet>

#include <algorithm>
#include <array>

namespace augurix {

namespace {

// Compared exactly, and case-sensitively, against the folder listings.
const QString kManifest = QStringLiteral("deck.toml");
const QString kScalable = QStringLiteral("scalable");

// The canonical name of each major arcanum, by its number (Strength 8, Justice 11).
constexpr std::array<const char *, kMajorCount> kMajorKeys = {"fool",
                                                              "magician",
                                                              "high_priestess",
                                                              "empress",
                                                              "emperor",
                                                              "hierophant",
                                                              "lovers",
                                                              "chariot",
                                                              "strength",
                                                              "hermit",
                                                              "wheel_of_fortune",
                                                              "justice",
                                                              "hanged_man",
                                                              "death",
                                                              "temperance",
                                                              "devil",
                                                              "tower",
                                                              "star",
                                                              "moon",
                                                              "sun",
                                                              "judgement",
                                                              "world"};

QString SuitKey(Suit suit)
{
    // The lowercased word serves both in file paths and in canonical ids.
    return SuitWord(suit).toLower();
}

QString RankKey(Rank rank)
{
    return RankWord(rank).toLower();
}

// "The Hanged Man", "hanged_man" and "HangedMan" all read "hangedman".
QString FoldName(QString name)
{
    name = name.toLower();
    // "The Hanged Man" becomes "thehangedman" and then "hangedman". The size check keeps a bare
    // "the" as it is.
    name.remove(QRegularExpression(QStringLiteral("[^a-z]")));
    if (name.startsWith(QStringLiteral("the")) && name.size() > 3)
        name = name.mid(3);
    return name;
}

// The number the file of a major arcanum carries in this deck; none when the deck's
// remapping puts another card at its number and this one nowhere.
std::optional<int> MajorFileNumber(const DeckManifest &manifest, int arcanum)
{
    // With the remap {8: "justice", 11: "strength"}, Justice gives 8 and Strength gives 11. With
    // only {8: "justice"}, Strength gets nothing because 8 is taken, and the other arcana keep
    // their own numbers. If two numbers name one card, the lowest wins, since the QMap is ordered.
    const QString name = FoldName(QString::fromLatin1(kMajorKeys[arcanum]));
    for (auto it = manifest.remapMajor.cbegin(); it != manifest.remapMajor.cend(); ++it) {
        if (FoldName(it.value()) == name)
            return it.key();
    }
    if (manifest.remapMajor.contains(arcanum))
        return std::nullopt;
    return arcanum;
}

// "major_arcana/08" for the file of a card (after remapping), without root or extension.
std::optional<QString> CardStem(const DeckManifest &manifest, CardIndex index)
{
    const CardFace face = FaceOf(index);
    if (!face.major)
        return QStringLiteral("minor_arcana/%1/%2").arg(SuitKey(face.suit), RankKey(face.rank));
    const std::optional<int> number = MajorFileNumber(manifest, face.arcanum);
    if (!number)
        return std::nullopt;
    // The number is padded to two digits: 8 gives "major_arcana/08", and 100 stays
    // "major_arcana/100".
    return QStringLiteral("major_arcana/%1").arg(*number, 2, 10, QLatin1Char('0'));
}

// Where two files name one card, the first extension here wins.
const QStringList kRasterExtensions = {QStringLiteral("png"), QStringLiteral("webp"), QStringLiteral("jpg"),
                                       QStringLiteral("jpeg")};
// Scalable roots are only searched for .svg files.
const QStringList kScalableExtensions = {QStringLiteral("svg")};

// Indexes one sub-folder of one root. A file's rank is the index of its extension in `extensions`,
// and a lower rank replaces a higher one. For example, 08.jpg (rank 2) listed before 08.png (rank
// 0) is replaced by 08.png.
void AddFiles(const DeckLibrary &library, const QString &folder, const QString &sub,
              const QStringList &extensions, DeckRoot &root)
{
    QHash<QString, int> rankOfStem;
    for (const QString &file :
         library.files(folder + QLatin1Char('/') + root.name + QLatin1Char('/') + sub)) {
        const qsizetype dot = file.lastIndexOf(QLatin1Char('.'));
        // A name with no dot, or whose only dot is its first character (".png"), has no stem and
        // is skipped.
        if (dot <= 0)
            continue;
        // The extension is compared in lowercase, so "08.PNG" counts, while the stem keeps its
        // original case.
        const int rank = int(extensions.indexOf(file.mid(dot + 1).toLower()));
        if (rank < 0)
            continue;
        const QString stem = sub + QLatin1Char('/') + file.left(dot);
        // When the ranks are equal, for example "08.png" and "08.PNG", the file listed first is
        // kept.
        if (rankOfStem.contains(stem) && rankOfStem.value(stem) <= rank)
            continue;
        rankOfStem.insert(stem, rank);
        // The stored path is relative to the deck folder and begins with the root's name.
        root.files.insert(stem, root.name + QLatin1Char('/') + sub + QLatin1Char('/') + file);
    }
}

QString Tr(const char *text)
{
    return QCoreApplication::translate("augurix::InstalledDecks", text);
}

} // namespace

// The canonical id uses the card's own arcanum number and never the deck's remapping, so
// exclusions and alt texts name cards the same way in every deck.
QString CanonicalCardId(CardIndex index)
{
    const CardFace face = FaceOf(index);
    if (face.major)
        return QStringLiteral("major_arcana.%1").arg(face.arcanum, 2, 10, QLatin1Char('0'));
    return QStringLiteral("minor_arcana.%1.%2").arg(SuitKey(face.suit), RankKey(face.rank));
}

QList<DeckFolder> ListDecks(const DeckLibrary &library)
{
    QList<DeckFolder> decks;
    QSet<QString> ids;
    // One id set spans all roots, so a later deck with the same id is marked shadowed even when it
    // lies under another root.
    for (const QString &root : library.roots()) {
        for (const QString &name : library.subfolders(root)) {
            DeckFolder deck;
            deck.folder = root + QLatin1Char('/') + name;
            if (!library.files(deck.folder).contains(kManifest))
                continue; // not a deck
            deck.manifestPath = deck.folder + QLatin1Char('/') + kManifest;
            const std::optional<QByteArray> text = library.readFile(deck.manifestPath, kMaxManifestBytes);
            // Unreadable folders are still listed, carrying a problem, so the menu and --decks can
            // show them.
            if (!text) {
                deck.problem.reason =
                    Tr("cannot be read (not a regular file, unreadable or larger than 1 MiB)");
            } else {
                ManifestReading reading = ReadDeckManifest(*text);
                deck.manifest = reading.manifest;
                deck.problem = reading.problem;
            }
            if (deck.manifest) {
                // Only usable manifests claim an id, so a broken deck.toml never shadows a later
                // good one.
                deck.shadowed = ids.contains(deck.manifest->id);
                ids.insert(deck.manifest->id);
            }
            decks.append(deck);
        }
    }
    return decks;
}

QList<InstalledDeck> UsableDecks(const DeckLibrary &library, const QStringList &languages)
{
    QList<InstalledDeck> decks;
    for (const DeckFolder &folder : ListDecks(library)) {
        if (folder.manifest && !folder.shadowed)
            decks.append(ReadDeckFolder(library, folder.folder, *folder.manifest, languages));
    }
    return decks;
}

std::optional<InstalledDeck> FindDeck(const DeckLibrary &library, const QString &id,
                                      const QStringList &languages)
{
    // An empty id means the built-in deck, so the library is not searched.
    if (id.isEmpty())
        return std::nullopt;
    for (const QString &root : library.roots()) {
        for (const QString &name : library.subfolders(root)) {
            const QString folder = root + QLatin1Char('/') + name;
            if (!library.files(folder).contains(kManifest))
                continue;
            const std::optional<QByteArray> text =
                library.readFile(folder + QLatin1Char('/') + kManifest, kMaxManifestBytes);
            // Unreadable or unusable manifests are skipped. Because the first match returns,
            // FindDeck never reaches a deck that ListDecks would mark shadowed.
            const ManifestReading reading = text ? ReadDeckManifest(*text) : ManifestReading{};
            if (reading.manifest && reading.manifest->id == id)
                return ReadDeckFolder(library, folder, *reading.manifest, languages);
        }
    }
    return std::nullopt;
}

InstalledDeck ReadDeckFolder(const DeckLibrary &library, const QString &folder, const DeckManifest &manifest,
                             const QStringList &languages)
{
    InstalledDeck deck;
    deck.manifest = manifest;
    deck.folder = folder;
    // The folder name is h followed by one to six digits with no leading zero. "h1200" gives 1200,
    // while "h0", "h01" and "h1234567" are ignored. Distinct names therefore always give distinct
    // heights.
    static const QRegularExpression raster(QStringLiteral("^h([1-9][0-9]{0,5})$"));
    QList<DeckRoot> rasters;
    std::optional<DeckRoot> scalable;
    for (const QString &name : library.subfolders(folder)) {
        DeckRoot root;
        root.name = name;
        const QRegularExpressionMatch match = raster.match(name);
        const bool isScalable = name == kScalable;
        if (!match.hasMatch() && !isScalable)
            continue;
        // A height of 0 marks the scalable root; RootsFor and CardFile rely on it, and raster
        // heights are always at least 1.
        root.height = isScalable ? 0 : match.captured(1).toInt();
        const QStringList &extensions = isScalable ? kScalableExtensions : kRasterExtensions;
        AddFiles(library, folder, QStringLiteral("major_arcana"), extensions, root);
        for (const Suit suit : {Suit::Wands, Suit::Cups, Suit::Swords, Suit::Pentacles})
            AddFiles(library, folder, QStringLiteral("minor_arcana/") + SuitKey(suit), extensions, root);
        if (isScalable)
            scalable = root;
        else
            rasters.append(root);
    }
    // RootsFor depends on this ascending order, and the scalable root is placed last, after every
    // raster root.
    std::sort(rasters.begin(), rasters.end(),
              [](const DeckRoot &a, const DeckRoot &b) { return a.height < b.height; });
    deck.roots = rasters;
    if (scalable)
        deck.roots.append(*scalable);

    // names/pt-BR.toml, else names/pt.toml, for each language in turn.
    const QStringList names = library.files(folder + QStringLiteral("/names"));
    for (const QString &language : languages) {
        // "pt_BR" becomes "pt-BR", and the candidates tried are "pt-BR" and then "pt". The first
        // readable file returns the deck, even when its text does not parse and gives no alt
        // texts. A file that cannot be read falls through to the next candidate.
        const QString tag = QString(language).replace(QLatin1Char('_'), QLatin1Char('-'));
        for (const QString &candidate : {tag, tag.section(QLatin1Char('-'), 0, 0)}) {
            const QString file = candidate + QStringLiteral(".toml");
            if (!names.contains(file))
                continue;
            if (const auto text =
                    library.readFile(folder + QStringLiteral("/names/") + file, kMaxManifestBytes)) {
                deck.altTexts = ReadAltTexts(*text);
                return deck;
            }
        }
    }
    return deck;
}

// With the roots h600, h1200, h2400 and scalable, a height of 1000 gives h1200, h2400, h600,
// scalable, and a height of 3000 gives h2400, h1200, h600, scalable. The pointers point into
// deck.roots and are valid only while that deck is alive and unchanged.
QList<const DeckRoot *> RootsFor(const InstalledDeck &deck, int pixelHeight)
{
    QList<const DeckRoot *> taller;
    QList<const DeckRoot *> shorter;
    QList<const DeckRoot *> scalable;
    for (const DeckRoot &root : deck.roots) {
        if (root.height == 0)
            scalable.append(&root);
        else if (root.height >= pixelHeight)
            taller.append(&root); // ascending
        else
            shorter.prepend(&root); // descending
    }
    return taller + shorter + scalable;
}

std::optional<DeckCardFile> CardFile(const InstalledDeck &deck, CardIndex index, int pixelHeight)
{
    // Exclusion is checked against the canonical id, which ignores the remapping, before any file
    // is looked up.
    if (!IsCardIndex(index) || deck.manifest.excludedCards.contains(CanonicalCardId(index)))
        return std::nullopt;
    const std::optional<QString> stem = CardStem(deck.manifest, index);
    if (!stem)
        return std::nullopt;
    for (const DeckRoot *root : RootsFor(deck, pixelHeight)) {
        const auto file = root->files.constFind(*stem);
        if (file != root->files.cend())
            return DeckCardFile{deck.folder + QLatin1Char('/') + *file, root->height == 0};
    }
    return std::nullopt;
}

int CardsFound(const InstalledDeck &deck)
{
    int found = 0;
    for (int index = 0; index < kCardCount; ++index)
        found += CardFile(deck, CardIndex(index), 1) ? 1 : 0;
    return found;
}

} // namespace augurix
