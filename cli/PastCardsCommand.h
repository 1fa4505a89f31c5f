#pragma once

#include "cli/TodayCard.h"

#include <optional>

namespace augurix {

class CardJournal;

// `--history [N]`: the last `count` cards of the journal (all when no count is given),
// newest first, one "YYYY-MM-DD  Card name" a line. Reads only, writes nothing.
CommandOutput PastCardsCommand(const CardJournal &journal, std::optional<int> count);

} // namespace augurix
