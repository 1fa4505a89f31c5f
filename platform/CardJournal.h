#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

namespace augurix {

// The journal as read back: its text, or why it could not be read.
struct JournalText {
    std::optional<QByteArray> text; // empty when there is no journal yet
    QString failure;                // without a text: why, as in "it is not a regular file"
};

// The plain text file of past cards, one line per card, kept between runs.
class CardJournal {
public:
    virtual ~CardJournal() = default;
    // Adds one whole line (ending with a newline) after everything already there, so
    // that a kill at any moment leaves at most a cut last line. False when it could not
    // be written; the program goes on without it.
    virtual bool append(const QByteArray &line) = 0;
    // Everything recorded so far. Never waits for a writer and never reads without limit.
    virtual JournalText contents() const = 0;
    // Human-readable place of the journal, for messages.
    virtual QString location() const = 0;
};

} // namespace augurix
