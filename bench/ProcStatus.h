#pragma once

#include <cstdio>
#include <cstring>

namespace augurix {

struct ProcMemory {
    long rssKib = -1; // resident now
    long hwmKib = -1; // resident at its peak so far
};

// Read with plain stdio so the measurement itself allocates nothing on the heap.
inline ProcMemory ReadProcMemory()
{
    ProcMemory result;
    std::FILE *status = std::fopen("/proc/self/status", "r");
    if (!status)
        return result;
    char line[256];
    while (std::fgets(line, sizeof line, status)) {
        if (std::strncmp(line, "VmRSS:", 6) == 0)
            std::sscanf(line + 6, "%ld", &result.rssKib);
        else if (std::strncmp(line, "VmHWM:", 6) == 0)
            std::sscanf(line + 6, "%ld", &result.hwmKib);
    }
    std::fclose(status);
    return result;
}

} // namespace augurix
