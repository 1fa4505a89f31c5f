#pragma once

#include <optional>

namespace augurix {

// Everything the command line settles before any window exists: --help, --version,
// --today, --history, --decks, a line that cannot be understood, and a session without a display. Returns
// the status to exit with, or nothing when the program should start.
std::optional<int> RunEarlyCommands(int argc, char **argv);

} // namespace augurix
