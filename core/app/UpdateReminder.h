#pragma once

namespace augurix {

class Clock;
class Dialogs;
class Links;
class SettingsStore;

// Every 15 days or more, asks at start-up whether to look for a newer version.
class UpdateReminder {
public:
    UpdateReminder(SettingsStore &store, Clock &clock, Dialogs &dialogs, Links &links);
    void CheckUpdateReminder();

private:
    SettingsStore &m_store;
    Clock &m_clock;
    Dialogs &m_dialogs;
    Links &m_links;
    bool m_askedThisRun = false;
};

} // namespace augurix
