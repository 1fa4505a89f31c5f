#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

namespace augurix {

// The file of the user's notes on the past cards, one record a line, kept between runs.
// Like the journal it only grows: a record is added after everything already there.
class NoteBook {
public:
    virtual ~NoteBook() = default;
    // Adds one whole line (ending with a newline) at the end, flushed to the disk before
    // it returns, so that a kill at any moment leaves at most a cut last line. False when
    // it could not be written.
    virtual bool append(const QByteArray &line) = 0;
    // Everything recorded so far: empty when there is no file yet, nothing when it is
    // there but cannot be read (or is not a plain file, or is far too large).
    virtual std::optional<QByteArray> contents() const = 0;
    // Replaces the whole file with `contents` in one step (a new file renamed over the old),
    // so a kill leaves either the old file or the new one. Used only to drop notes that
    // later notes of the same day replaced. False when it could not be done.
    virtual bool replace(const QByteArray &contents) = 0;
    // Human-readable place of the file, for messages.
    virtual QString location() const = 0;
};

} // namespace augurix
