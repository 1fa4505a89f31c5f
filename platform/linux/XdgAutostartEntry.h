#pragma once

#include "platform/AutostartEntry.h"

namespace augurix {

// $XDG_CONFIG_HOME/autostart/<appName>.desktop, which every XDG session starts at
// log-in. Written to a temporary file and renamed, so a crash never leaves half an entry.
class XdgAutostartEntry final : public AutostartEntry {
public:
    static QString folderPath();
    static QString filePathFor(const QString &appName);
    // One argument of an Exec line, quoted where the Desktop Entry rules require it,
    // with the file's own string escaping already applied.
    static QString ExecArgument(const QString &argument);
    static QByteArray FileText(const QString &program, const QString &argument);

    bool exists(const QString &appName) const override;
    Result write(const QString &appName, const QString &program, const QString &argument) override;
    void remove(const QString &appName) override;
};

} // namespace augurix
