#pragma once

#include <QObject>

namespace augurix {

// IMG: the image list of the 78 built-in card pictures, compiled in as resources. The
// pictures themselves, of this deck or an installed one, come from CardPictures
// (widgets/controls/CardPictures.h).
class CardImageList : public QObject {
public:
    using QObject::QObject;
};

} // namespace augurix
