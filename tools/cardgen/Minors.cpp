/*
 * Paints the picture inside the window for each minor-arcana card, in scene coordinates centred on
 * the window. paintMinorScene always lays down the suit-tinted diamond background first. Aces and
 * court ranks then get their own compositions: rays, a scroll, a horse, a veil or a sceptre, with
 * a crown for queen and king, and the suit emblem. Every other rank is a pip card whose count is
 * the rank value plus two. Positions come from pipLayout and one symbol size per count and suit
 * from pipHeight, except for two or three swords or wands, which get their own arrangements.
 */
#include "tools/cardgen/Art.h"

#include <QtMath>

#include <vector>

namespace cardgen {

using augurix::CardFace;
using augurix::Rank;
using augurix::Suit;

namespace {

QColor mix(const QColor &a, const QColor &b, qreal t)
{
    // Linear blend per channel: t = 0 gives a and t = 1 gives b. Alpha is not carried over, so the
    // result is opaque.
    return QColor::fromRgbF(a.redF() + (b.redF() - a.redF()) * t, a.greenF() + (b.greenF() - a.greenF()) * t,
                            a.blueF() + (b.blueF() - a.blueF()) * t);
}

void background(QPainter &p, Suit suit)
{
    const QColor c = suitColour(suit);
    // The ground shades from 12% to 38% suit colour over parchment, top to bottom.
    sky(p, mix(tone::parchment, c, 0.12), mix(tone::parchment, c, 0.38));
    // A faint diaper of small diamonds, the suit's own wallpaper.
    p.setPen(Qt::NoPen);
    p.setBrush(mix(tone::parchment, c, 0.26));
    // 19 rows by 11 columns, with odd rows shifted half a step. The grid starts just outside the
    // scene's −57/−90 corner, so the clip trims the edges evenly.
    for (int row = 0; row * 10 < 190; ++row) {
        for (int col = 0; col * 12 < 130; ++col) {
            const QPointF at(-60 + col * 12 + (row % 2) * 6, -92 + row * 10);
            // A two-point star is a four-vertex diamond: tips 2.2 out along x and 1.1 along y, 4.4
            // wide by 2.2 tall.
            p.drawPath(starPath(at, 2, 2.2, 1.1, 0));
        }
    }
}

// Pip positions follow the old playing-card layouts, so the count reads as a pattern.
std::vector<QPointF> pipLayout(int count)
{
    // s is half the column spacing, so the two pip columns stand 54 units apart.
    const qreal s = 27;
    switch (count) {
    case 2:
        return {{0, -40}, {0, 40}};
    case 3:
        return {{0, -56}, {0, 0}, {0, 56}};
    case 4:
        return {{-s, -38}, {s, -38}, {-s, 38}, {s, 38}};
    case 5:
        return {{-s, -48}, {s, -48}, {0, 0}, {-s, 48}, {s, 48}};
    case 6:
        return {{-s, -56}, {s, -56}, {-s, 0}, {s, 0}, {-s, 56}, {s, 56}};
    case 7:
        return {{-s, -58}, {s, -58}, {0, -29}, {-s, 0}, {s, 0}, {-s, 58}, {s, 58}};
    case 8:
        return {{-s, -60}, {s, -60}, {0, -30}, {-s, 0}, {s, 0}, {0, 30}, {-s, 60}, {s, 60}};
    case 9:
        return {{-s, -63}, {s, -63}, {-s, -21}, {s, -21}, {0, 0}, {-s, 21}, {s, 21}, {-s, 63}, {s, 63}};
    // Ten, and any count not listed above, gets the ten-pip layout.
    default:
        return {{-s, -63}, {s, -63}, {0, -42}, {-s, -21}, {s, -21},
                {-s, 21},  {s, 21},  {0, 42},  {-s, 63},  {s, 63}};
    }
}

qreal pipHeight(int count, Suit suit)
{
    // Swords and wands are slender, so they can stand taller in the same rows; a pentacle
    // is as wide as it is tall, so the diagonal neighbours limit it.
    static const std::array<qreal, 11> cups = {0, 0, 60, 48, 52, 44, 42, 38, 36, 36, 34};
    // Indexed by pip count, so entries 0 and 1 are unused placeholders.
    static const std::array<qreal, 11> discs = {0, 0, 56, 50, 50, 44, 46, 38, 38, 34, 33};
    static const std::array<qreal, 11> slender = {0, 0, 76, 54, 64, 52, 52, 48, 46, 36, 36};
    switch (suit) {
    case Suit::Swords:
    case Suit::Wands:
        return slender[count];
    case Suit::Pentacles:
        return discs[count];
    case Suit::Cups:
        break;
    }
    // Cups, and any suit not matched above, use the cups table.
    return cups[count];
}

void radiance(QPainter &p, QPointF centre, qreal radius, int rays)
{
    p.setPen(Qt::NoPen);
    p.setBrush(glow(centre, radius, QColor(255, 246, 200, 230)));
    p.drawEllipse(centre, radius, radius);
    QColor ray = tone::gold;
    ray.setAlpha(150);
    p.setBrush(ray);
    for (int i = 0; i < rays; ++i) {
        const qreal a = 2 * M_PI * i / rays;
        // Rays alternate between full and 0.72 radius. Each wedge spans 0.9π/rays out of a 2π/rays
        // step, covering 45% of the circle; with 24 rays, that is 6.75° every 15°.
        const qreal len = (i % 2 == 0) ? radius : radius * 0.72;
        const qreal half = M_PI / rays * 0.45;
        QPainterPath wedge;
        wedge.moveTo(centre);
        wedge.lineTo(centre + QPointF(len * qCos(a - half), len * qSin(a - half)));
        wedge.lineTo(centre + QPointF(len * qCos(a + half), len * qSin(a + half)));
        wedge.closeSubpath();
        p.drawPath(wedge);
    }
}

void scroll(QPainter &p, QPointF c, const QColor &seal)
{
    QPainterPath sheet;
    sheet.addRect(QRectF(c.x() - 32, c.y() - 20, 64, 40));
    shape(p, sheet, vertical(c.y() - 20, c.y() + 20, tone::white, tone::parchmentDeep), 1.0);
    p.setPen(outline(1.1, tone::silverDeep));
    for (int i = 0; i < 4; ++i) {
        const qreal y = c.y() - 10 + i * 7;
        // The last of the four lines ends early, at +4, like the end of a paragraph.
        p.drawLine(QPointF(c.x() - 24, y), QPointF(c.x() + (i == 3 ? 4 : 24), y));
    }
    for (const qreal side : {-1.0, 1.0}) {
        QPainterPath roll;
        // The rolls at ±36 are 10 wide, so they overlap the sheet's edges at ±32.
        roll.addRoundedRect(QRectF(c.x() + side * 36 - 5, c.y() - 25, 10, 50), 5, 5);
        shape(p, roll, vertical(c.y() - 25, c.y() + 25, tone::parchment, tone::parchmentDeep.darker(115)),
              1.0);
        shape(p, ellipsePath(QPointF(c.x() + side * 36, c.y() - 25), 5, 2), tone::parchmentDeep, 0.8);
    }
    shape(p, starPath(QPointF(c.x() + 18, c.y() + 14), 8, 8, 6.5), seal, 0.9);
}

QPainterPath horseHead()
{
    QPainterPath h;
    // The neck's base runs along y = 40, the ear tip is at (15, −45) and the muzzle points toward
    // negative x.
    h.moveTo(26, 40);
    h.cubicTo(30, 10, 26, -18, 12, -30);
    h.lineTo(15, -45);
    h.lineTo(4, -34);
    h.cubicTo(-6, -34, -18, -26, -26, -12);
    h.cubicTo(-32, -2, -38, 4, -38, 12);
    h.cubicTo(-38, 20, -30, 22, -24, 20);
    h.cubicTo(-16, 18, -10, 16, -4, 12);
    h.cubicTo(-2, 22, -8, 32, -10, 40);
    h.closeSubpath();
    return h;
}

void horse(QPainter &p, QPointF c, const QColor &tack)
{
    p.save();
    p.translate(c);
    QPainterPath mane;
    mane.moveTo(10, -30);
    // Zigzags along a curve from (12, −30) to (26, 40), pushing points alternately 6 and 11
    // outward to make tufts. The mane is drawn before the head so the head covers its inner edge.
    for (int i = 0; i <= 8; ++i) {
        const qreal t = i / 8.0;
        const QPointF on(12 + 18 * t - 4 * t * t, -30 + 70 * t);
        mane.lineTo(on + QPointF(i % 2 ? 6 : 11, i % 2 ? 0 : 3));
    }
    mane.lineTo(26, 40);
    mane.closeSubpath();
    shape(p, mane, QColor(0x3b, 0x2a, 0x20), 0.9);
    shape(p, horseHead(), vertical(-45, 40, QColor(0xf2, 0xee, 0xe4), QColor(0xc9, 0xc2, 0xb4)), 1.1);
    // The bridle lines take the suit colour passed in as tack.
    p.setPen(outline(2.4, tack));
    p.setBrush(Qt::NoBrush);
    p.drawLine(QPointF(-31, 0), QPointF(-22, 17));
    p.drawLine(QPointF(-27, -4), QPointF(4, -26));
    p.drawLine(QPointF(-22, 17), QPointF(8, -26));
    p.setPen(Qt::NoPen);
    p.setBrush(tone::ink);
    p.drawEllipse(QPointF(-6, -18), 2.6, 2.2);
    p.drawEllipse(QPointF(-33, 10), 1.8, 1.4);
    p.restore();
}

// A sheer veil falls from the crown to either side, leaving the middle for the suit.
void veil(QPainter &p, QPointF c, const QColor &cloth)
{
    QColor sheer = cloth;
    sheer.setAlpha(170);
    // Each side is mirrored by the ±1 factor: the veil leaves 14 units off centre at crown height
    // and falls about 92 units.
    for (const qreal side : {-1.0, 1.0}) {
        QPainterPath v;
        v.moveTo(c.x() + side * 14, c.y());
        v.cubicTo(c.x() + side * 40, c.y() + 4, c.x() + side * 54, c.y() + 40, c.x() + side * 52, c.y() + 92);
        v.cubicTo(c.x() + side * 42, c.y() + 86, c.x() + side * 36, c.y() + 94, c.x() + side * 28,
                  c.y() + 88);
        v.cubicTo(c.x() + side * 30, c.y() + 50, c.x() + side * 26, c.y() + 20, c.x() + side * 14, c.y());
        shape(p, v, vertical(c.y(), c.y() + 92, sheer.lighter(150), sheer), 1.0);
        p.setPen(outline(0.8, cloth.darker(130)));
        p.drawLine(QPointF(c.x() + side * 24, c.y() + 8), QPointF(c.x() + side * 40, c.y() + 86));
    }
}

void sceptre(QPainter &p, QPointF from, QPointF to)
{
    // A 6.5-wide ink line under a 4.2-wide gold one gives a gold staff with ink edges. The orb
    // sits at the upper end and the cross above it.
    p.setPen(outline(6.5));
    p.drawLine(from, to);
    p.setPen(outline(4.2, tone::gold));
    p.drawLine(from, to);
    shape(p, ellipsePath(to, 7.5, 7.5), glow(to - QPointF(2, 2), 12, tone::goldLight), 1.0);
    QPainterPath cross;
    cross.addRect(QRectF(to.x() - 1.5, to.y() - 17, 3, 10));
    cross.addRect(QRectF(to.x() - 5, to.y() - 14, 10, 3));
    // simplified() merges the two overlapping rectangles, so the outline does not cross through
    // the middle.
    shape(p, cross.simplified(), tone::gold, 0.8);
}

} // namespace

void paintMinorScene(QPainter &p, const CardFace &face)
{
    background(p, face.suit);
    const QColor colour = suitColour(face.suit);
    const bool narrow = face.suit == Suit::Swords || face.suit == Suit::Wands;
    // Slender swords and wands stand taller: 84 against 66.
    const qreal emblemSuit = narrow ? 84 : 66;
    switch (face.rank) {
    case Rank::Ace:
        radiance(p, QPointF(0, -4), 74, 24);
        // The ace emblem is 140 tall for swords and wands, 104 for cups and 88 for pentacles.
        drawSuitSymbol(p, face.suit, QPointF(0, -2), narrow ? 140 : (face.suit == Suit::Cups ? 104 : 88));
        return;
    case Rank::Page:
        scroll(p, QPointF(0, -44), colour);
        drawSuitSymbol(p, face.suit, QPointF(0, 36), emblemSuit + 4);
        return;
    case Rank::Knight:
        horse(p, QPointF(0, -38), colour);
        drawSuitSymbol(p, face.suit, QPointF(0, 42), emblemSuit);
        return;
    case Rank::Queen:
        veil(p, QPointF(0, -58), colour);
        drawCrown(p, QPointF(0, -58), 66, colour);
        drawSuitSymbol(p, face.suit, QPointF(0, 36), emblemSuit + 4);
        return;
    case Rank::King:
        sceptre(p, QPointF(-36, 84), QPointF(42, -10));
        drawCrown(p, QPointF(0, -44), 78, colour);
        drawSuitSymbol(p, face.suit, QPointF(0, 40), emblemSuit + 4);
        return;
    default:
        break;
    }
    const int count = static_cast<int>(face.rank) + 2;
    // Two or three slender pips stacked in one column would read as a single long staff,
    // so they stand side by side, staggered so that hilts and leaves do not touch.
    if (narrow && count == 2) {
        // Two slender pips are placed diagonally apart, one up-left and one down-right.
        for (const QPointF &at : {QPointF(-22, -8), QPointF(22, 8)})
            drawSuitSymbol(p, face.suit, at, 110);
        return;
    }
    if (narrow && count == 3) {
        for (const QPointF &at : {QPointF(-30, 10), QPointF(0, -14), QPointF(30, 10)})
            drawSuitSymbol(p, face.suit, at, 92);
        return;
    }
    const qreal h = pipHeight(count, face.suit);
    for (const QPointF &at : pipLayout(count))
        drawSuitSymbol(p, face.suit, at, h);
}

} // namespace cardgen
