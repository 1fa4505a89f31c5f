#pragma once

#include <QString>
#include <QStringList>

namespace augurix {

class Clock;
class SettingsBackend;
class RandomSource;
class AutostartEntry;
class Dialogs;
class Browser;
class InstanceGuard;
class RunningCopy;
class TrayIcon;
class WindowSystem;
class CardJournal;
class DesktopNotifier;

// Everything the program reaches outside its own process. main() wires the real
// backends; tests wire the fakes.
struct Platform {
    Clock &clock;
    SettingsBackend &settings;
    RandomSource &random;
    AutostartEntry &autostart;
    Dialogs &dialogs;
    Browser &browser;
    InstanceGuard &instance;
    TrayIcon *tray = nullptr; // lives in the widgets layer
    QString appName;          // the executable's base name: keys the store and the autostart entry
    QString programPath;      // the executable's absolute path
    QStringList arguments;    // the command line without the program itself
    WindowSystem *windowSystem = nullptr; // none: one that restores a minimised window (X11)
    CardJournal *journal = nullptr;       // the past cards; none: nothing is recorded
    DesktopNotifier *notifier = nullptr;  // lives in the widgets layer; none: nothing is sent
    RunningCopy *runningCopy = nullptr;   // the line to the other copy; none: a second start only gives way
};

} // namespace augurix
