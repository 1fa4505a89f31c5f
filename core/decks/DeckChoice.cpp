/*
 * Turns the stored Deck entry into a DeckChoice: the id trimmed of spaces, the deck FindDeck finds
 * for it, and a translated notice when no deck answers; storing writes the id back unchanged.
 */
#include "core/decks/DeckChoice.h"

#include "core/app/AppInfo.h"
#include "core/settings/SettingsStore.h"

#include <QCoreApplication>

namespace augurix {

DeckChoice LoadDeckChoice(const SettingsStore &store, const DeckLibrary *library,
                          const QStringList &languages)
{
    DeckChoice choice;
    choice.id = store.ReadSetting(Entry::Deck).trimmed();
    if (choice.id.isEmpty())
        return choice;
    // With no library the deck stays empty, so any non-empty id then carries the missing notice.
    if (library)
        choice.deck = FindDeck(*library, choice.id, languages);
    if (!choice.deck)
        choice.missing =
            QCoreApplication::translate("augurix::DeckChoice",
                                        "%1: the deck \"%2\" chosen for the card pictures is not "
                                        "installed; the built-in pictures stand in until it is back.")
                .arg(QStringLiteral(AUGURIX_TITLE), choice.id);
    return choice;
}

void StoreDeckChoice(SettingsStore &store, const QString &id)
{
    store.WriteSetting(Entry::Deck, id);
}

} // namespace augurix
