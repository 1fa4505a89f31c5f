#pragma once

#include <QString>

namespace augurix {

class AutostartEntry;
class Dialogs;

// The per-user entry that starts the program with the session, with "/STARTUP".
class StartupRegistration {
public:
    static constexpr const char *kStartupArgument = "/STARTUP";

    StartupRegistration(AutostartEntry &entry, Dialogs &dialogs) : m_entry(entry), m_dialogs(dialogs) {}

    // Writes (enable) or removes the entry. Failures are shown in a message box and dropped.
    void RegisterStartup(const QString &appName, const QString &programPath, bool enable);
    bool StartupEntryExists(const QString &appName) const;

    // Whether a command line asks for a start from the entry: "/STARTUP" anywhere in
    // it, in any letter case.
    static bool IsStartupStart(const QStringList &arguments);

private:
    AutostartEntry &m_entry;
    Dialogs &m_dialogs;
};

} // namespace augurix
