#pragma once

#include <QHash>
#include <QMap>
#include <QString>
#include <QStringList>

#include <optional>

namespace augurix {

// What a deck says about itself in its deck.toml.
struct DeckManifest {
    // [deck], required.
    QString id;
    QString name;
    QString schemaVersion;
    QString version;
    // [deck], optional.
    QString author;
    QString license;
    QString attribution;
    QString description;
    QString icon;
    double aspectRatio = 11.0 / 19.0; // width over height
    // [remap_major_arcana]: the number a card's file carries -> the card found there ("justice").
    QMap<int, QString> remapMajor;
    // [deck.excluded_cards] cards: canonical ids ("minor_arcana.pentacles.page").
    QStringList excludedCards;
};

// Why a deck.toml cannot be used, and where: `line` is 0 when no line is to blame.
struct DeckProblem {
    int line = 0;
    QString reason;
};

struct ManifestReading {
    std::optional<DeckManifest> manifest; // set when the file is usable
    DeckProblem problem;                  // otherwise
};

// Parses a deck.toml. Not TOML, no [deck] table or a required key missing or not a
// string: no manifest, and the problem with its line.
ManifestReading ReadDeckManifest(const QByteArray &text);

// The alt text of a names/<lang>.toml, by canonical id ("major_arcana.00",
// "minor_arcana.cups.ace"). A file that does not parse gives none.
QHash<QString, QString> ReadAltTexts(const QByteArray &text);

} // namespace augurix
