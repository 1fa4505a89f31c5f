/*
 * Turns a card into a desktop notice. Announce sends it only when a notifier exists and the Notify
 * setting allows it; NoticeFor supplies the title, the reading's first sentence and the picture
 * bytes.
 */
#include "core/cards/CardNotice.h"

#include "core/settings/SettingsStore.h"

namespace augurix {

void CardNotice::Announce(CardIndex index, bool reversed)
{
    if (m_notifier && NotifyEnabled(m_store))
        m_notifier->notify(NoticeFor(index, reversed, m_picture));
}

bool CardNotice::NotifyEnabled(const SettingsStore &store)
{
    return store.ReadTruth(Entry::Notify);
}

void CardNotice::SetNotifyEnabled(SettingsStore &store, bool enabled)
{
    store.WriteSetting(Entry::Notify, TruthText(enabled));
}

DesktopNotice CardNotice::NoticeFor(CardIndex index, bool reversed, const PictureSource &picture)
{
    // With no picture source the notice carries an empty QByteArray.
    return {CardTitle(index, reversed), FirstSentence(CardReading(index, reversed)),
            picture ? picture(index) : QByteArray(), reversed};
}

QString CardNotice::FirstSentence(const QString &text)
{
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        const bool ends = c == QLatin1Char('.') || c == QLatin1Char('!') || c == QLatin1Char('?');
        // A mark ends a sentence only when whitespace or the end of the text follows it: "v2.0 is
        // out. More" returns "v2.0 is out.".
        if (ends && (i + 1 == text.size() || text.at(i + 1).isSpace()))
            return text.left(i + 1);
    }
    return text.trimmed();
}

} // namespace augurix
