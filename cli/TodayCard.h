#pragma once

#include <QString>

namespace augurix {

class SettingsBackend;

// What a command that ends without a window prints, and the status it exits with.
struct CommandOutput {
    int exitStatus = 0;
    QString out; // standard output
    QString err; // standard error
};

// `--today`: the card on show, as the store keeps it in "Card", read without drawing and
// without writing. `storeReadable` is false when the
// settings file exists but could not be read in full.
CommandOutput TodayCard(const SettingsBackend &settings, bool storeReadable);

} // namespace augurix
