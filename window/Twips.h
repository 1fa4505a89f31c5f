#pragma once

#include <QFont>
#include <QRect>
#include <QStringList>

#include <cmath>

namespace augurix {

// Layouts are given in twips: 1/1440 inch, 15 to a pixel at 96 dpi. Qt scales device-
// independent pixels on HiDPI screens, so converting at 96 dpi is all that is needed.
constexpr int Twips(int twips)
{
    return static_cast<int>(twips >= 0 ? (twips + 7) / 15 : -((-twips + 7) / 15));
}

inline QRect TwipsRect(int left, int top, int width, int height)
{
    return QRect(Twips(left), Twips(top), Twips(width), Twips(height));
}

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
