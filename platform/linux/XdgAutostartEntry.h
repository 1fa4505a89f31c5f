#pragma once

#include "platform/AutostartEntry.h"

namespace augurix {

// $XDG_CONFIG_HOME/autostart/<appName>.desktop, which every XDG session starts at
// log-in. Written to a temporary file and renamed, so a crash never leaves half an entry.
class XdgAutostartEntry final : public AutostartEntry {
public:
    // iconName: the program's icon in the icon theme, shown by the session's list of
    // start-up programs.
    explicit XdgAutostartEntry(QString iconName);

    static QString folderPath();
    static QString filePathFor(const QString &appName);
    // One argument of an Exec line, quoted where the Desktop Entry rules require it,
    // with the file's own string escaping already applied.
    static QString ExecArgument(const QString &argument);
    static QByteArray FileText(const QString &program, const QString &argument, const QString &iconName);

    bool exists(const QString &appName) const override;
    Result write(const QString &appName, const QString &program, const QString &argument) override;
    void remove(const QString &appName) override;

private:
    QString m_iconName;
};

} // namespace augurix
