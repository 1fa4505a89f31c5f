#pragma once

#include <QImage>
#include <QPixmap>

namespace augurix {

// A reversed card's picture, turned half a turn as a card lying upside down on the table
// is: top to bottom and left to right. The one place a picture is turned, for the windows
// and the desktop notification alike; the sharpness (device pixel ratio) is kept.
inline QImage TurnedCard(const QImage &picture)
{
    QImage turned = picture.mirrored(true, true);
    turned.setDevicePixelRatio(picture.devicePixelRatio());
    return turned;
}

inline QPixmap TurnedCard(const QPixmap &picture)
{
    return QPixmap::fromImage(TurnedCard(picture.toImage()));
}

} // namespace augurix
