#pragma once

#include "platform/NoteBook.h"

namespace augurix {

// A notes file in memory. `text` is the file; `unreadable` and `failWrites` play a file
// that cannot be read or written.
class FakeNoteBook final : public NoteBook {
public:
    bool append(const QByteArray &line) override
    {
        ++appends;
        if (failWrites)
            return false;
        text.append(line);
        return true;
    }
    std::optional<QByteArray> contents() const override
    {
        if (unreadable)
            return std::nullopt;
        return text;
    }
    bool replace(const QByteArray &contents) override
    {
        ++replaces;
        if (failWrites)
            return false;
        text = contents;
        return true;
    }
    QString location() const override { return QStringLiteral("/data/KVFreeAugurix/notes.txt"); }

    QByteArray text;
    int appends = 0;
    int replaces = 0;
    bool failWrites = false;
    bool unreadable = false;
};

} // namespace augurix
