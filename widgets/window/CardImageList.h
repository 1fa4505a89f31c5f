#pragma once

#include "core/cards/Catalogue.h"

#include <QObject>
#include <QPixmap>

namespace augurix {

// IMG: the 78 card pictures by 1-based position. Only the picture asked for is
// decoded, from the @2x twin where the screen has more than one pixel per point.
class CardImageList : public QObject {
public:
    using QObject::QObject;

    static QPixmap Picture(int position, qreal devicePixelRatio)
    {
        const QString path = CardPicturePath(position - 1);
        if (devicePixelRatio > 1.0) {
            QString twin = path;
            twin.replace(QStringLiteral(".jpg"), QStringLiteral("@2x.jpg"));
            QPixmap sharp(twin);
            if (!sharp.isNull()) {
                sharp.setDevicePixelRatio(2.0);
                return sharp;
            }
        }
        return QPixmap(path);
    }
};

} // namespace augurix
