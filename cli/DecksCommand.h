#pragma once

#include "cli/TodayCard.h"

namespace augurix {

class DeckLibrary;

// `--decks`: one line per installed deck, in lookup order: "id  name  N/78 cards  folder";
// a deck that cannot be used as "file:line: reason". Reads only; always exits 0.
CommandOutput DecksCommand(const DeckLibrary &library);

} // namespace augurix
