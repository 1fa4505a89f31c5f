#pragma once

#include "platform/CardJournal.h"

namespace augurix {

// A journal in memory. `text` is the file; `unreadable` and `failWrites` play a file
// that cannot be read or written.
class FakeCardJournal final : public CardJournal {
public:
    bool append(const QByteArray &line) override
    {
        ++appends;
        if (failWrites)
            return false;
        text.append(line);
        return true;
    }
    JournalText contents() const override
    {
        if (unreadable)
            return {std::nullopt, QStringLiteral("it is not a regular file")};
        return {text, {}};
    }
    QString location() const override { return QStringLiteral("/data/KVFreeAugurix/history.txt"); }

    QByteArray text;
    int appends = 0;
    bool failWrites = false;
    bool unreadable = false;
};

} // namespace augurix
