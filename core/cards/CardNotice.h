#pragma once

#include "core/cards/Catalogue.h"
#include "platform/DesktopNotifier.h"

#include <functional>

namespace augurix {

class SettingsStore;

// The card of the day as a desktop notification, sent at the display moment that drew it.
class CardNotice {
public:
    // The card's picture for the notice, encoded; the windows' own source of pictures.
    using PictureSource = std::function<QByteArray(CardIndex)>;

    CardNotice(SettingsStore &store, DesktopNotifier *notifier, PictureSource picture = {})
        : m_store(store), m_notifier(notifier), m_picture(std::move(picture))
    {
    }

    // Sends the card's notice unless the user turned notifications off.
    void Announce(CardIndex index, bool reversed = false);

    // The entry "Notify" (Entry::Notify): on unless it reads "False".
    static bool NotifyEnabled(const SettingsStore &store);
    static void SetNotifyEnabled(SettingsStore &store, bool enabled);

    // The card's name, the first sentence of its reading, all as the card lies, and its
    // picture from `picture` (turned by the notifier when the card is reversed).
    static DesktopNotice NoticeFor(CardIndex index, bool reversed = false, const PictureSource &picture = {});
    // Up to and including the first full stop, question or exclamation mark that ends
    // a sentence; the whole text when none does.
    static QString FirstSentence(const QString &text);

private:
    SettingsStore &m_store;
    DesktopNotifier *m_notifier;
    PictureSource m_picture;
};

} // namespace augurix
