/*
 * Produces the application icon at any square size, switching drawing method at 24 pixels:
 * hand-placed pixels for small sizes and an antialiased vector drawing above. Both show a
 * gold-rimmed card with a vertical gradient and a star at its centre, in the four icon colours
 * defined below. The vector drawing adds detail as the size grows: a fanned second card, an inner
 * rule and a glow from 48 pixels, and corner sparkles from 64.
 */
#include "tools/cardgen/Art.h"

namespace cardgen {

namespace {

const QColor kIconGold(0xe6, 0xb4, 0x4a);
const QColor kIconStar(0xff, 0xdc, 0x62);
const QColor kIconTop(0x35, 0x2c, 0x6e);
const QColor kIconBottom(0x1a, 0x16, 0x3a);

// Up to 24 px every pixel is placed by hand: antialiased curves at that size turn to mud
// in a tray. The card is an odd number of pixels wide so the star has a centre pixel.
QImage pixelIcon(int size)
{
    QImage image(size, size, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    const int h = size - 1;
    // Card widths are 11, 15 or 17, all odd. At size 16, x0 = (16 − 11) / 2 = 2 and the card
    // occupies rows 1 through 15.
    const int w = (size <= 16) ? 11 : (size <= 22 ? 15 : 17);
    const int x0 = (size - w) / 2;
    const int y0 = (size <= 16) ? 1 : 0;
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing, false);
    for (int y = 0; y < h; ++y) {
        // t runs from 0 on the first row to 1 on the last, blending the top colour into the bottom
        // one.
        const qreal t = qreal(y) / (h - 1);
        const QColor row =
            QColor::fromRgbF(kIconTop.redF() + (kIconBottom.redF() - kIconTop.redF()) * t,
                             kIconTop.greenF() + (kIconBottom.greenF() - kIconTop.greenF()) * t,
                             kIconTop.blueF() + (kIconBottom.blueF() - kIconTop.blueF()) * t);
        // Each row stops one pixel short of both sides, leaving those columns for the rim.
        p.fillRect(x0 + 1, y0 + y, w - 2, 1, row);
    }
    // Each rim line skips the corner pixels, so the four corners stay transparent and the card
    // looks rounded.
    p.fillRect(x0 + 1, y0, w - 2, 1, kIconGold);
    p.fillRect(x0 + 1, y0 + h - 1, w - 2, 1, kIconGold);
    p.fillRect(x0, y0 + 1, 1, h - 2, kIconGold);
    p.fillRect(x0 + w - 1, y0 + 1, 1, h - 2, kIconGold);

    const int cx = x0 + w / 2;
    const int cy = y0 + h / 2;
    // The arm is 3, 5 or 6 for widths 11, 15 and 17; at size 16 the cross is 7 pixels long.
    const int arm = w / 2 - 2;
    QColor faint = kIconStar;
    faint.setAlpha(150);
    p.fillRect(cx, cy - arm, 1, 2 * arm + 1, kIconStar);
    p.fillRect(cx - arm, cy, 2 * arm + 1, 1, kIconStar);
    p.fillRect(cx - 1, cy - 1, 3, 3, kIconStar);
    p.fillRect(cx, cy, 1, 1, Qt::white);
    p.fillRect(cx, cy - arm, 1, 1, faint);
    p.fillRect(cx, cy + arm, 1, 1, faint);
    p.fillRect(cx - arm, cy, 1, 1, faint);
    p.fillRect(cx + arm, cy, 1, 1, faint);
    if (size > 16) {
        // At size 24, the arm is 6 and d = 4, so the diagonal dots sit 4 pixels out on each
        // diagonal.
        const int d = (arm + 2) / 2;
        for (const auto &[dx, dy] : {std::pair{-1, -1}, std::pair{1, -1}, std::pair{-1, 1}, std::pair{1, 1}})
            p.fillRect(cx + dx * d, cy + dy * d, 1, 1, kIconStar);
        p.fillRect(cx - 1, cy - 2, 3, 5, kIconStar);
        p.fillRect(cx - 2, cy - 1, 5, 3, kIconStar);
        // The enlarged core covered the white centre, so it is drawn again.
        p.fillRect(cx, cy, 1, 1, Qt::white);
    }
    return image;
}

QImage vectorIcon(int size)
{
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    const qreal n = size;
    // Odd sizes put the card's centre, and so the star's, in the middle of a pixel.
    const int w = qRound(n * 0.66) | 1;
    // Subtracts 1 when the rounded height is even: at 64, round(60.16) = 60 becomes 59, while 48
    // keeps 45.
    const int h = qRound(n * 0.94) - (qRound(n * 0.94) % 2 == 0 ? 1 : 0);
    // Integer division puts the card's corner on a whole pixel: (48 − 33) / 2 = 7.
    const QRectF card((size - w) / 2, (size - h) / 2, w, h);
    const qreal radius = n / 14;
    // The rim is never under 1 pixel; at 48, round(2.18) = 2.
    const qreal rim = qMax(1, qRound(n / 22.0));

    if (size >= 48) {
        // A second card fanned behind the first says "deck" without a word.
        p.save();
        p.translate(card.center());
        p.rotate(-14);
        // Rotates -14° about the card's centre, then shifts by a few percent of the size, so the
        // back card peeks out to one side.
        p.translate(-card.center() - QPointF(n * 0.06, -n * 0.01));
        QPainterPath back;
        back.addRoundedRect(card.adjusted(n * 0.04, n * 0.04, -n * 0.04, -n * 0.04), radius, radius);
        p.setPen(Qt::NoPen);
        p.setBrush(kIconGold.darker(140));
        p.drawPath(back);
        p.setBrush(QColor(0x5a, 0x2a, 0x52));
        QPainterPath backInner;
        backInner.addRoundedRect(
            card.adjusted(n * 0.04 + rim, n * 0.04 + rim, -n * 0.04 - rim, -n * 0.04 - rim), radius - rim / 2,
            radius - rim / 2);
        p.drawPath(backInner);
        p.restore();
    }
    QPainterPath outer;
    outer.addRoundedRect(card, radius, radius);
    p.setPen(Qt::NoPen);
    p.setBrush(kIconGold);
    p.drawPath(outer);
    QPainterPath inner;
    // Shrinking the radius by half the rim keeps the inner curve roughly parallel to the outer
    // one.
    inner.addRoundedRect(card.adjusted(rim, rim, -rim, -rim), radius - rim / 2, radius - rim / 2);
    p.setBrush(vertical(card.top(), card.bottom(), kIconTop, kIconBottom));
    p.drawPath(inner);
    if (size >= 48) {
        p.setPen(QPen(kIconGold.darker(115), qMax(1.0, n / 96)));
        p.setBrush(Qt::NoBrush);
        // Rounding the inset and adding 0.5 puts a 1-pixel line on pixel centres.
        const qreal inset = qRound(rim * 2.5) + 0.5;
        p.drawRoundedRect(card.adjusted(inset, inset, -inset, -inset), radius / 2, radius / 2);
    }
    const QPointF c = card.center();
    // The star is sized from the card's width; at 48 pixels, r = 33 × 0.38 ≈ 12.5.
    const qreal r = w * 0.38;
    p.setPen(Qt::NoPen);
    if (size >= 48) {
        p.setBrush(glow(c, r * 1.3, QColor(255, 220, 120, 150)));
        p.drawEllipse(c, r * 1.3, r * 1.3);
    }
    p.setBrush(kIconStar);
    // An eight-point gold star with a smaller, paler four-point star drawn on top.
    p.drawPath(starPath(c, 8, r, r * 0.36));
    p.setBrush(QColor(0xff, 0xf6, 0xd0));
    p.drawPath(starPath(c, 4, r * 0.55, r * 0.18));
    if (size >= 64) {
        sparkle(p, card.topLeft() + QPointF(w * 0.2, h * 0.14), n / 24, kIconGold);
        sparkle(p, card.bottomRight() - QPointF(w * 0.2, h * 0.14), n / 24, kIconGold);
    }
    return image.convertToFormat(QImage::Format_ARGB32);
}

} // namespace

QImage renderIcon(int size)
{
    return size <= 24 ? pixelIcon(size) : vectorIcon(size);
}

} // namespace cardgen
