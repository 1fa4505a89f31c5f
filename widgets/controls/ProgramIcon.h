#pragma once

#include <QIcon>

namespace augurix {

// The one 32 px program icon every window carries, with its 64 px twin for screens
// scaled by two.
inline QIcon ProgramIcon()
{
    QIcon icon;
    icon.addFile(QStringLiteral(":/icons/augurix-32.png"), QSize(32, 32));
    icon.addFile(QStringLiteral(":/icons/augurix-64.png"), QSize(64, 64));
    return icon;
}

} // namespace augurix
