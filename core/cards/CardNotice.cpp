#include "core/cards/CardNotice.h"

#include "core/settings/SettingsStore.h"

namespace augurix {

void CardNotice::Announce(CardIndex index)
{
    if (m_notifier && NotifyEnabled(m_store))
        m_notifier->notify(NoticeFor(index, m_picture));
}

bool CardNotice::NotifyEnabled(const SettingsStore &store)
{
    return store.ReadTruth(Entry::Notify);
}

void CardNotice::SetNotifyEnabled(SettingsStore &store, bool enabled)
{
    store.WriteSetting(Entry::Notify, TruthText(enabled));
}

DesktopNotice CardNotice::NoticeFor(CardIndex index, const PictureSource &picture)
{
    return {CardNameText(index), FirstSentence(CardReadingText(index)), picture ? picture(index) : QByteArray()};
}

QString CardNotice::FirstSentence(const QString &text)
{
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        const bool ends = c == QLatin1Char('.') || c == QLatin1Char('!') || c == QLatin1Char('?');
        if (ends && (i + 1 == text.size() || text.at(i + 1).isSpace()))
            return text.left(i + 1);
    }
    return text.trimmed();
}

} // namespace augurix
