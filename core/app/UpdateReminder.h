#pragma once

#include <QDateTime>

#include <optional>

namespace augurix {

class Clock;
class Dialogs;
class Links;
class SettingsStore;

// Every 15 days or more, asks at start-up whether to look for a newer version.
class UpdateReminder {
public:
    // Not enabled: a build for a system that brings its own updates
    // (AUGURIX_UPDATE_REMINDER=OFF). The check then neither asks nor touches the store.
    UpdateReminder(SettingsStore &store, Clock &clock, Dialogs &dialogs, Links &links, bool enabled);
    void CheckUpdateReminder();
    // When this run's question was put to the user, if it was: nothing ticks while it is
    // open, so the daily schedule looks back to that moment once the window is up.
    std::optional<QDateTime> questionOpenedAt() const { return m_questionOpenedAt; }

private:
    SettingsStore &m_store;
    Clock &m_clock;
    Dialogs &m_dialogs;
    Links &m_links;
    bool m_enabled;
    bool m_askedThisRun = false;
    std::optional<QDateTime> m_questionOpenedAt;
};

} // namespace augurix
