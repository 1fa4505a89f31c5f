#pragma once

#include "core/decks/InstalledDecks.h"

#include <QString>

#include <optional>

namespace augurix {

class DeckLibrary;
class SettingsStore;

// The deck the user chose, as the entry "Deck" (Entry::Deck) keeps it.
struct DeckChoice {
    QString id;                        // as stored; empty: the built-in deck
    std::optional<InstalledDeck> deck; // none: the built-in deck shows
    QString missing;                   // the chosen deck is not installed: one line saying so
};

// Reads the entry and finds its deck, reading only deck.toml files until the deck's own
// folder is found. A deck that is gone leaves the entry as it is, so the deck comes back
// with its folder.
DeckChoice LoadDeckChoice(const SettingsStore &store, const DeckLibrary *library,
                          const QStringList &languages);

// Keeps the user's choice: the deck's id, empty for the built-in deck.
void StoreDeckChoice(SettingsStore &store, const QString &id);

} // namespace augurix
