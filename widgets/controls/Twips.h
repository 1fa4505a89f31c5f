#pragma once

#include <QRect>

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

} // namespace augurix
