#pragma once

#include <QString>

namespace augurix {

// The per-user entry that starts the program with the user's session.
class AutostartEntry {
public:
    enum class Failure { None, Opening, Setting };
    struct Result {
        Failure failure = Failure::None;
        int code = 0; // the system's error number
    };

    virtual ~AutostartEntry() = default;
    virtual bool exists(const QString &appName) const = 0;
    // Creates or replaces the entry so that it runs `program` with `argument`.
    virtual Result write(const QString &appName, const QString &program, const QString &argument) = 0;
    // Removing an entry that is not there is not an error.
    virtual void remove(const QString &appName) = 0;
};

} // namespace augurix
