#pragma once

#include "cli/TodayCard.h"
#include "core/cards/JournalExport.h"

#include <optional>

namespace augurix {

class CardJournal;
class NoteBook;

// `--history --format=csv|json|markdown [N]`: the days `--history [N]` lists, with their
// notes, in the format asked for (JournalExport.h). Reads only, writes nothing. A notes
// file that cannot be read fails the command rather than exporting the days without it.
CommandOutput ExportCommand(const CardJournal &journal, const NoteBook &notes, ExportFormat format,
                            std::optional<int> count);

} // namespace augurix
