#pragma once

#include "core/cards/Catalogue.h"
#include "widgets/controls/CardPictures.h"

#include <QDate>
#include <QMimeData>
#include <QSize>

#include <memory>

namespace augurix {

// The card a "Copy Card" puts on the clipboard.
struct CopiedCard {
    CardIndex index = 0;
    bool reversed = false;
    QDate day;
};

// The picture's size on the clipboard: twice the card slot's 142 x 250, so it is sharp
// where it is pasted on a screen of any scale.
inline constexpr QSize kCopiedPictureSize(284, 500);

// One clipboard entry in three forms: plain text (name, orientation, date, reading), HTML
// (the same, with the picture), and the picture as an image (Qt's image formats and
// image/png), so a chat program pastes the picture and a text editor the text. The picture
// comes from `pictures`, as the windows show it.
std::unique_ptr<QMimeData> CardMimeData(const CopiedCard &card, const CardPictures &pictures);

} // namespace augurix
