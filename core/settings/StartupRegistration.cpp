/*
 * Writes or removes the per-user autostart entry that runs the program with kStartupArgument, and
 * tells from a command line whether that entry started it. RegisterStartup turns a failed write
 * into a message box showing the system's error number; a removal is never checked or reported.
 */
#include "core/settings/StartupRegistration.h"

#include "core/app/AppInfo.h"
#include "platform/AutostartEntry.h"
#include "platform/Dialogs.h"

#include <QCoreApplication>
#include <QStringList>

namespace augurix {

void StartupRegistration::RegisterStartup(const QString &appName, const QString &programPath, bool enable)
{
    if (!enable) {
        // Removing an entry that is not there is not an error.
        m_entry.remove(appName);
        return;
    }
    const AutostartEntry::Result result =
        m_entry.write(appName, programPath, QString::fromLatin1(kStartupArgument));
    QString text;
    switch (result.failure) {
    case AutostartEntry::Failure::None:
        return;
    case AutostartEntry::Failure::Opening:
        text = QCoreApplication::translate("StartupRegistration", "Error %1 opening key");
        break;
    case AutostartEntry::Failure::Setting:
        text = QCoreApplication::translate("StartupRegistration", "Error %1 setting key");
        break;
    }
    m_dialogs.message(QStringLiteral(AUGURIX_TITLE), text.arg(result.code) + QStringLiteral("\r\n"),
                      Dialogs::Icon::None);
}

bool StartupRegistration::StartupEntryExists(const QString &appName) const
{
    return m_entry.exists(appName);
}

bool StartupRegistration::IsStartupStart(const QStringList &arguments)
{
    // The arguments are joined with spaces before the search, so the marker also matches inside a
    // longer argument such as "/startupx".
    return arguments.join(QLatin1Char(' ')).contains(QLatin1String(kStartupArgument), Qt::CaseInsensitive);
}

} // namespace augurix
