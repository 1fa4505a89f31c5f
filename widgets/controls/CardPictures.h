#pragma once

#include "core/cards/Catalogue.h"
#include "core/decks/InstalledDecks.h"

#include <QImage>
#include <QPixmap>
#include <QSize>

#include <optional>

namespace augurix {

class DeckLibrary;

// Every card picture of the program comes from here: the main window's, the History
// window's and the notification's. The deck behind it is the built-in one (the pictures
// compiled in) or an installed deck; a card an installed deck lacks, leaves out or
// cannot decode shows the built-in picture.
class CardPictures {
public:
    // The card slot of the card panel, in points.
    static constexpr QSize kCardSlot{142, 250};
    // The largest picture decoded, claimed by the file before decoding, and the most
    // memory one decode may take.
    static constexpr qint64 kMaxPixels = 40'000'000;
    static constexpr int kAllocationLimitMiB = 256;

    explicit CardPictures(const DeckLibrary *library = nullptr) : m_library(library) {}

    // From now on the pictures of `deck`, or of the built-in deck.
    void useDeck(std::optional<InstalledDeck> deck) { m_deck = std::move(deck); }
    const std::optional<InstalledDeck> &deck() const { return m_deck; }

    // The card's picture fitted into `pointSize`, centred, at the screen's scale.
    QPixmap picture(CardIndex index, QSize pointSize, qreal devicePixelRatio) const;
    // The notification's picture: the card slot at scale 2, which any notification
    // server scales down to its own size. Encoded as PNG.
    QByteArray noticePicture(CardIndex index) const;
    // The deck's description of the picture for screen readers; empty when it has none.
    QString description(CardIndex index) const;

    // Decodes a picture within `pixelSize`, keeping its proportions; a null image for
    // anything that is not a picture, claims more than kMaxPixels or would need more
    // memory than kAllocationLimitMiB.
    static QImage Decode(const QByteArray &bytes, QSize pixelSize);

private:
    QImage slotImage(CardIndex index, QSize pointSize, qreal devicePixelRatio) const;
    QImage builtIn(CardIndex index, QSize pixelSize, qreal devicePixelRatio) const;
    QImage installed(CardIndex index, QSize pixelSize) const;

    const DeckLibrary *m_library;
    std::optional<InstalledDeck> m_deck;
};

} // namespace augurix
