#pragma once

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

private:
    SettingsStore &m_store;
    Clock &m_clock;
    Dialogs &m_dialogs;
    Links &m_links;
    bool m_enabled;
    bool m_askedThisRun = false;
};

} // namespace augurix
