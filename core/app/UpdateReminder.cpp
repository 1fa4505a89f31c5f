#include "core/app/UpdateReminder.h"

#include "core/app/AppInfo.h"
#include "core/links/Links.h"
#include "core/settings/DateText.h"
#include "core/settings/SettingsStore.h"
#include "platform/Clock.h"
#include "platform/Dialogs.h"

#include <QLocale>

namespace augurix {

namespace {

constexpr int kQuietDays = 14;

} // namespace

UpdateReminder::UpdateReminder(SettingsStore &store, Clock &clock, Dialogs &dialogs, Links &links,
                               bool enabled)
    : m_store(store), m_clock(clock), m_dialogs(dialogs), m_links(links), m_enabled(enabled)
{
}

void UpdateReminder::CheckUpdateReminder()
{
    if (!m_enabled)
        return;
    const QDate today = m_clock.now().date();
    const auto writeToday = [&] { return m_store.WriteSetting(Entry::Duration, DateToText(today)); };

    const QString stored = m_store.ReadSetting(Entry::Duration);
    if (stored.isEmpty()) {
        writeToday();
        return;
    }

    // Older versions wrote the locale's short form, some with a two-digit year; it is read
    // in the current century, else such a date would lie a hundred years off and ask at
    // every start. Text that is no date at all would silence the reminder for good: it is
    // re-armed from today, as the first start does, without a question.
    const auto due = DateFromText(stored, today, QLocale());
    if (!due) {
        writeToday();
        return;
    }
    const qint64 days = today.daysTo(*due);
    if (days >= -kQuietDays && days <= kQuietDays)
        return;
    // The start-up sequence and the main window's load both call this; ask once per run
    // even when the store could not keep today's date.
    if (m_askedThisRun)
        return;
    m_askedThisRun = true;
    m_questionOpenedAt = m_clock.now();

    const bool yes =
        m_dialogs.askYesNo(QStringLiteral(AUGURIX_TITLE),
                           QStringLiteral("There maybe an update to this software available") + QChar(u'\r') +
                               QStringLiteral("Do you want to check for an update?"),
                           Dialogs::Icon::Information);
    if (!writeToday())
        return;
    if (yes)
        m_links.OpenDownloadPage();
}

} // namespace augurix
