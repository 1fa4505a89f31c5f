#pragma once

#include <QFont>
#include <QStringList>

namespace augurix {

// Verdana where it is installed, else the closest font every Debian desktop has.
inline QFont VerdanaFont(qreal pointSize, bool bold = false, bool underline = false)
{
    QFont font;
    font.setFamilies({QStringLiteral("Verdana"), QStringLiteral("DejaVu Sans")});
    font.setPointSizeF(pointSize);
    font.setBold(bold);
    font.setUnderline(underline);
    return font;
}

} // namespace augurix
