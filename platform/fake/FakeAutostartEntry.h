/*
 * In-memory AutostartEntry for tests: `entries` maps each name to its program and argument,
 * `nextResult` decides how every write ends, and the counters record writes and removals.
 */
#pragma once

#include "platform/AutostartEntry.h"

#include <QMap>
#include <QStringList>

namespace augurix {

class FakeAutostartEntry final : public AutostartEntry {
public:
    bool exists(const QString &appName) const override { return entries.contains(appName); }
    Result write(const QString &appName, const QString &program, const QString &argument) override
    {
        ++writeCount;
        if (nextResult.failure == Failure::Opening)
            return nextResult;
        // Only a write without failure stores the entry; failed writes still raise writeCount.
        if (nextResult.failure == Failure::None)
            entries.insert(appName, QStringList{program, argument});
        return nextResult;
    }
    void remove(const QString &appName) override
    {
        ++removeCount;
        entries.remove(appName);
    }

    QMap<QString, QStringList> entries; // name -> {program, argument}
    Result nextResult;
    int writeCount = 0;
    int removeCount = 0;
};

} // namespace augurix
