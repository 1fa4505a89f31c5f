#pragma once

#include <QDateTime>

namespace augurix {

// A seed for the random generator from the time of day, so each run draws its own
// sequence: the milliseconds since midnight, with the day above them so that two runs
// started at the same time on different days differ too.
inline quint64 ClockSeed(const QDateTime &now)
{
    const auto msecs = static_cast<quint64>(now.time().msecsSinceStartOfDay());
    const auto day = static_cast<quint64>(now.date().toJulianDay());
    return (day << 32) | msecs;
}

} // namespace augurix
