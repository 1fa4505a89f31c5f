/*
 * Paints the scenes for arcana 5 through 9 onto a QPainter, in a frame whose edges lie at x ±57
 * and y ±90, with y growing downward. paintArcana5to9 is the only function outside the anonymous
 * namespace, and it picks one of five scene functions; key is a local helper that the hierophant
 * scene calls twice. Each scene paints back to front, so the order of its calls decides what
 * covers what. The paths and brushes built here are passed to shared helpers from Art.h. Only key
 * moves or rotates the painter, and it restores the painter afterward.
 */
#include "tools/cardgen/Art.h"

#include <QtMath>

namespace cardgen {

namespace {

// Draws one key lying along its local x axis, turned by angleDeg about centre. save and restore
// keep the transform from leaking into the caller's later drawing.
void key(QPainter &p, QPointF centre, qreal angleDeg, const QColor &metal)
{
    p.save();
    p.translate(centre);
    p.rotate(angleDeg);
    // The gradient is defined in local coordinates, from −4 to 4 across the shaft, so it turns
    // with the key and always shades across the key's width.
    const QLinearGradient shine = vertical(-4, 4, metal.lighter(130), metal.darker(130));
    QPainterPath shaft;
    shaft.addRect(QRectF(-30, -2.2, 50, 4.4));
    // The bow is a ring: a radius-9 disk at (−34, 0) with a radius-4.5 disk removed from its
    // middle.
    QPainterPath bow = ellipsePath(QPointF(-34, 0), 9, 9).subtracted(ellipsePath(QPointF(-34, 0), 4.5, 4.5));
    // The bit hangs below the shaft, from x 14 to 26 and y 2 to 12, with a notch between x 18 and
    // 22 cut up to y 8.
    QPainterPath bit =
        polygonPath({{14, 2}, {26, 2}, {26, 12}, {22, 12}, {22, 8}, {18, 8}, {18, 12}, {14, 12}});
    // united() merges the shaft, bow and bit, so the outline follows only the outer edge of the
    // whole key.
    shape(p, shaft.united(bow).united(bit), shine, 1.0);
    p.restore();
}

void hierophant(QPainter &p)
{
    sky(p, QColor(0x8a, 0x24, 0x2a), QColor(0xc6, 0xa2, 0x88));
    // Two 20-wide pillars at x ±46 run the full height of the frame, behind everything drawn after
    // them.
    for (const qreal x : {-46.0, 46.0})
        shape(p, polygonPath({{x - 10, -90}, {x + 10, -90}, {x + 10, 90}, {x - 10, 90}}),
              vertical(-90, 90, QColor(0xb4, 0xae, 0xa8), QColor(0x7a, 0x74, 0x70)), 1.0);
    // The triple crown: a white cone girt by three golden crowns.
    QPainterPath cone;
    cone.moveTo(-24, 8);
    cone.cubicTo(-27, -26, -14, -62, 0, -64);
    cone.cubicTo(14, -62, 27, -26, 24, 8);
    cone.closeSubpath();
    shape(p, cone, vertical(-64, 8, tone::white, QColor(0xd8, 0xd0, 0xc0)), 1.1);
    // Three gold bands climb the cone: tier 0 at y 2 with half-width 25, tier 1 at −20 with 19.5,
    // and tier 2 at −42 with 14. Each band is 7 tall and one unit narrower per side at its top.
    for (int tier = 0; tier < 3; ++tier) {
        const qreal y = 2 - tier * 22;
        const qreal half = 25 - tier * 5.5;
        shape(p, polygonPath({{-half, y}, {half, y}, {half - 1, y - 7}, {-half + 1, y - 7}}),
              vertical(y - 7, y, tone::goldLight, tone::goldDeep), 0.9);
        // Each band gets five small stars at x = k × half × 0.4, placed two units above its top
        // edge; for tier 0 they sit at −20, −10, 0, 10 and 20.
        for (int k = -2; k <= 2; ++k)
            shape(p, starPath(QPointF(k * half * 0.4, y - 9), 3, 3.6, 1.6), tone::gold, 0.6);
    }
    shape(p, ellipsePath(QPointF(0, -68), 5, 5), tone::gold, 0.9);
    // simplified() merges the cross's upright and bar. Its foot at y −72 reaches one unit into the
    // orb, which is centred at −68 with radius 5.
    QPainterPath cross;
    cross.addRect(QRectF(-1.6, -84, 3.2, 12));
    cross.addRect(QRectF(-5, -80, 10, 3));
    shape(p, cross.simplified(), tone::gold, 0.8);
    // Both keys share the centre (0, 50). 218 equals 180 − (−38), so the silver key's direction
    // mirrors the gold one's across the vertical, and the two keys cross.
    key(p, QPointF(0, 50), -38, tone::gold);
    key(p, QPointF(0, 50), 218, tone::silver);
}

void lovers(QPainter &p)
{
    sky(p, QColor(0x6e, 0xa6, 0xde), QColor(0xf6, 0xe6, 0xb4));
    drawSun(p, QPointF(0, -74), 10, false);
    // side multiplies every x coordinate, so one set of curves gives both mirrored wings.
    for (const qreal side : {-1.0, 1.0}) {
        QPainterPath wing;
        wing.moveTo(side * 6, -50);
        wing.cubicTo(side * 30, -76, side * 52, -72, side * 56, -62);
        wing.cubicTo(side * 44, -58, side * 40, -48, side * 30, -40);
        wing.cubicTo(side * 22, -44, side * 14, -40, side * 6, -40);
        wing.closeSubpath();
        shape(p, wing, vertical(-76, -40, QColor(0xe0, 0x6a, 0x6a), QColor(0x9a, 0x3a, 0x6a)), 0.9);
    }
    shape(p, polygonPath({{-9, -44}, {9, -44}, {12, -24}, {-12, -24}}), QColor(0x8a, 0x4c, 0xa8), 0.9);
    shape(p, ellipsePath(QPointF(0, -50), 6, 6.5), tone::skin, 0.9);
    // This triangle widens from a point at (0, 8) to 68 units at the bottom. It is drawn before
    // the grass band, so only its part above y 74 stays visible.
    shape(p, polygonPath({{-34, 90}, {0, 8}, {34, 90}}),
          vertical(8, 90, QColor(0x9a, 0xa8, 0x8a), QColor(0x5e, 0x70, 0x5a)), 0.9);
    shape(p, polygonPath({{-57, 74}, {57, 74}, {57, 90}, {-57, 90}}), QColor(0x6c, 0xa0, 0x4c), 0.9);
    drawFigure(p, QPointF(-32, 84), 66, QColor(0x3a, 0x6a, 0xb0), false);
    drawFigure(p, QPointF(32, 84), 64, QColor(0x4c, 0x9a, 0x6a), true);
    // The heart starts and ends at its bottom point (0, 14). Each cubic draws one lobe, and the
    // two lobes meet at (0, −16).
    QPainterPath heart;
    heart.moveTo(0, 14);
    heart.cubicTo(-26, -2, -18, -28, 0, -16);
    heart.cubicTo(18, -28, 26, -2, 0, 14);
    shape(p, heart, vertical(-24, 14, QColor(0xf4, 0x5c, 0x5c), QColor(0xb0, 0x1c, 0x30)), 1.1);
}

void chariot(QPainter &p)
{
    sky(p, QColor(0xf0, 0xca, 0x52), QColor(0xf6, 0xe4, 0xa8));
    QPainterPath wall;
    wall.addRect(QRectF(-57, -6, 114, 22));
    // Ten 7×6 merlons, spaced 12 apart from x −56, span y −11 to −5. That puts them one unit into
    // the wall's top at −6, so simplified() joins them into the wall outline.
    for (int i = 0; i < 10; ++i)
        wall.addRect(QRectF(-56 + i * 12, -11, 7, 6));
    shape(p, wall.simplified(), QColor(0xb8, 0xb2, 0xa8), 0.7);
    shape(p, polygonPath({{-57, 16}, {57, 16}, {57, 90}, {-57, 90}}), QColor(0xb8, 0xa4, 0x70), 0.0);
    // The figure is painted before the posts, canopy and car body, so those cover parts of it.
    drawFigure(p, QPointF(0, 18), 62, QColor(0xa8, 0xb4, 0xc8), false);
    shape(p, starPath(QPointF(0, -42), 8, 5.5, 2.4), tone::gold, 0.6);
    for (const qreal x : {-34.0, 34.0}) {
        // Each post is stroked twice along the same line, wide and then narrow in gold, which
        // leaves a dark rim.
        p.setPen(outline(3.6));
        p.drawLine(QPointF(x, -60), QPointF(x, 12));
        p.setPen(outline(2.0, tone::gold));
        p.drawLine(QPointF(x, -60), QPointF(x, 12));
    }
    QPainterPath canopy;
    canopy.moveTo(-40, -72);
    canopy.lineTo(40, -72);
    canopy.lineTo(40, -62);
    // Eight scallops run right to left along the canopy's lower edge. Each arcTo takes a 10×8
    // rect, starts at its 0° point and sweeps −180° through the bottom, so each scallop hangs down
    // to y −58. For i = 0 the rect spans x 30 to 40 and the arc starts at (40, −62), where lineTo
    // left the path. The last arc ends at (−40, −62), and closeSubpath returns to (−40, −72).
    for (int i = 0; i < 8; ++i)
        canopy.arcTo(QRectF(30 - i * 10, -66, 10, 8), 0, -180);
    canopy.closeSubpath();
    shape(p, canopy, QColor(0x22, 0x3c, 0x86), 1.0);
    // Six sparkles run from x −30 to 30 along y −67, inside the canopy band from −72 to −62.
    for (int i = 0; i < 6; ++i)
        sparkle(p, QPointF(-30 + i * 12, -67), 3, tone::white);
    for (const qreal x : {-44.0, 44.0}) {
        shape(p, ellipsePath(QPointF(x, 40), 13, 13).subtracted(ellipsePath(QPointF(x, 40), 9, 9)),
              tone::gold, 1.0);
        p.setPen(outline(1.6, tone::goldDeep));
        // Four lines through the hub, at 0°, 45°, 90° and 135°, each reach radius 9 on both sides,
        // giving eight spokes that meet the ring's inner edge.
        for (int k = 0; k < 4; ++k) {
            const qreal a = k * M_PI / 4;
            p.drawLine(QPointF(x + 9 * qCos(a), 40 + 9 * qSin(a)),
                       QPointF(x - 9 * qCos(a), 40 - 9 * qSin(a)));
        }
    }
    // The car body is drawn after the wheels, so it covers the part of each wheel inside x ±36.
    shape(p, polygonPath({{-36, 6}, {36, 6}, {36, 50}, {-36, 50}}),
          vertical(6, 50, QColor(0xd4, 0xd0, 0xc8), QColor(0x90, 0x8c, 0x88)), 1.1);
    for (const qreal side : {-1.0, 1.0})
        shape(p, polygonPath({{side * 4, 20}, {side * 28, 14}, {side * 24, 22}, {side * 4, 26}}),
              QColor(0x3a, 0x6a, 0xc0), 0.8);
    shape(p, ellipsePath(QPointF(0, 22), 5.5, 5.5), tone::gold, 0.9);
    for (const qreal side : {-1.0, 1.0}) {
        // The left beast (side < 0) is dark and the right one is light; every other part of the
        // pair is mirrored only by x.
        const QColor coat = side < 0 ? QColor(0x2c, 0x28, 0x30) : QColor(0xf2, 0xee, 0xe6);
        const qreal x = side * 24;
        shape(p, ellipsePath(QPointF(x, 78), 18, 8), coat, 1.0);
        shape(p, polygonPath({{x - 8, 54}, {x + 8, 54}, {x + 11, 70}, {x - 11, 70}}),
              QColor(0xe6, 0xc2, 0x4a), 0.9);
        shape(p, ellipsePath(QPointF(x, 60), 5.5, 6.5), coat, 0.9);
    }
}

void strength(QPainter &p)
{
    sky(p, QColor(0xf4, 0xd2, 0x5a), QColor(0xa2, 0xcc, 0x6c));
    drawInfinity(p, QPointF(0, -70), 40);
    const QPointF c(0, 10);
    // The radial gradient defines stops only at 0.5 and 1, so everything closer to the centre than
    // radius 25 takes the 0.5 colour.
    QRadialGradient mane(c, 50);
    mane.setColorAt(0.5, QColor(0xe0, 0x8a, 0x2a));
    mane.setColorAt(1, QColor(0x9a, 0x4a, 0x1a));
    shape(p, starPath(c, 18, 50, 38), mane, 1.0);
    shape(p, starPath(c, 18, 40, 31, -80), QColor(0xb8, 0x5e, 0x22), 0.8);
    // The ears are drawn before the face, so the face covers their inner halves.
    for (const qreal side : {-1.0, 1.0})
        shape(p, ellipsePath(c + QPointF(side * 19, -21), 6.5, 6.5), QColor(0xd8, 0xa0, 0x50), 1.0);
    QPainterPath face;
    face.moveTo(c + QPointF(-22, -16));
    face.cubicTo(c + QPointF(-14, -32), c + QPointF(14, -32), c + QPointF(22, -16));
    face.cubicTo(c + QPointF(28, 6), c + QPointF(14, 32), c + QPointF(0, 32));
    face.cubicTo(c + QPointF(-14, 32), c + QPointF(-28, 6), c + QPointF(-22, -16));
    shape(p, face, vertical(c.y() - 30, c.y() + 32, QColor(0xf2, 0xc4, 0x70), QColor(0xd8, 0x9a, 0x48)), 1.1);
    shape(p, ellipsePath(c + QPointF(0, 18), 13, 10), QColor(0xf8, 0xe0, 0xb0), 0.8);
    // The eyes are filled with ink and drawn without a pen, so they have no outline.
    p.setPen(Qt::NoPen);
    p.setBrush(tone::ink);
    for (const qreal side : {-1.0, 1.0})
        p.drawPath(
            polygonPath({c + QPointF(side * 4, -6), c + QPointF(side * 14, -9), c + QPointF(side * 10, -3)}));
    shape(p, polygonPath({c + QPointF(-6, 6), c + QPointF(6, 6), c + QPointF(0, 13)}),
          QColor(0x5a, 0x30, 0x24), 0.8);
    p.setPen(outline(1.2));
    p.setBrush(Qt::NoBrush);
    p.drawLine(c + QPointF(0, 13), c + QPointF(0, 19));
    // Angles here are in sixteenths of a degree. The left arc sweeps 90° counter-clockwise from
    // 180° to 270°, and the right arc from 270° to 360°, giving two lower quarter-circles on
    // either side of the line that drops from the nose.
    p.drawArc(QRectF(c.x() - 8, c.y() + 13, 8, 8), 180 * 16, 90 * 16);
    p.drawArc(QRectF(c.x(), c.y() + 13, 8, 8), 270 * 16, 90 * 16);
    // Five blooms sit 22 apart starting at x −44, alternating between y 80 and 84.
    for (int i = 0; i < 5; ++i) {
        const QPointF bloom(-44 + i * 22, 80 + (i % 2) * 4);
        shape(p, starPath(bloom, 5, 5, 2.6), QColor(0xf4, 0x7a, 0x7a), 0.6);
    }
}

void hermit(QPainter &p)
{
    sky(p, QColor(0x1a, 0x20, 0x3a), QColor(0x4c, 0x58, 0x7c));
    for (const QPointF &star : {QPointF(-40, -66), QPointF(40, -58), QPointF(-46, -20), QPointF(44, -14)})
        sparkle(p, star, 3.5, QColor(0xfc, 0xf4, 0xd0));
    shape(p, polygonPath({{-57, 90}, {-57, 56}, {-22, 34}, {-6, 46}, {24, 24}, {57, 50}, {57, 90}}),
          vertical(24, 90, tone::white, QColor(0xa6, 0xb4, 0xcc)), 0.9);
    QPainterPath crook;
    crook.moveTo(-30, 90);
    crook.lineTo(-30, -56);
    crook.cubicTo(-30, -76, 6, -78, 6, -60);
    // The brush is cleared so the open crook path is not filled. The crook is then stroked dark at
    // width 5.4 and again in wood colour at 3.4, which leaves a dark rim.
    p.setBrush(Qt::NoBrush);
    p.setPen(outline(5.4));
    p.drawPath(crook);
    p.setPen(outline(3.4, QColor(0xc8, 0x96, 0x50)));
    p.drawPath(crook);
    p.setPen(outline(1.4, tone::goldDeep));
    // The chain runs from the crook's tip at (6, −60) down to (6, −44), which is the centre of the
    // ring drawn next (lamp + (0, −30)).
    p.drawLine(QPointF(6, -60), QPointF(6, -44));
    const QPointF lamp(6, -14);
    p.setPen(Qt::NoPen);
    // The glow disk is drawn before every part of the lamp, so the lamp sits on top of it.
    p.setBrush(glow(lamp, 48, QColor(255, 236, 150, 200)));
    p.drawEllipse(lamp, 48, 48);
    shape(p, ellipsePath(lamp + QPointF(0, -30), 4, 4).subtracted(ellipsePath(lamp + QPointF(0, -30), 2, 2)),
          tone::gold, 0.8);
    shape(p,
          polygonPath({lamp + QPointF(-14, -18), lamp + QPointF(-5, -27), lamp + QPointF(5, -27),
                       lamp + QPointF(14, -18)}),
          tone::gold, 1.0);
    // The lamp body runs from 18 above to 16 below the lamp's centre. It fits between the roof,
    // which spans −27 to −18, and the base, which spans 16 to 23.
    shape(p,
          polygonPath({lamp + QPointF(-12, -18), lamp + QPointF(12, -18), lamp + QPointF(12, 16),
                       lamp + QPointF(-12, 16)}),
          vertical(lamp.y() - 18, lamp.y() + 16, QColor(0xff, 0xf6, 0xb8), QColor(0xf4, 0xc2, 0x3a)), 1.0);
    shape(p, starPath(lamp, 6, 10, 5.8), tone::white, 0.8);
    p.setPen(outline(1.2, tone::goldDeep));
    p.drawLine(lamp + QPointF(-6, -18), lamp + QPointF(-6, 16));
    p.drawLine(lamp + QPointF(6, -18), lamp + QPointF(6, 16));
    shape(p,
          polygonPath({lamp + QPointF(-14, 16), lamp + QPointF(14, 16), lamp + QPointF(8, 23),
                       lamp + QPointF(-8, 23)}),
          tone::gold, 1.0);
}

} // namespace

void paintArcana5to9(QPainter &p, int arcanum)
{
    // Any arcanum other than 5 to 8 falls through to the default and paints the hermit scene. That
    // covers 9, and also out-of-range values such as 0 or 42.
    switch (arcanum) {
    case 5:
        return hierophant(p);
    case 6:
        return lovers(p);
    case 7:
        return chariot(p);
    case 8:
        return strength(p);
    default:
        return hermit(p);
    }
}

} // namespace cardgen
