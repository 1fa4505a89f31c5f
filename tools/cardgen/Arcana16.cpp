/*
 * Paints the scenes for arcana 16 through 21 onto a QPainter, in a frame whose edges lie at x ±57
 * and y ±90, with y growing downward. paintArcana16to21 is the only function outside the anonymous
 * namespace, and it picks one of six scene functions. Each scene paints back to front, so the
 * order of its calls decides what covers what. The geometry is built here with QPainterPath and
 * handed to the shared helpers from Art.h; flame and fire are local helpers that only the tower
 * scene uses. Where a scene moves or rotates the painter, it brackets that with save and restore
 * so later shapes keep the plain frame.
 */
#include "tools/cardgen/Art.h"

#include <QtMath>

namespace cardgen {

namespace {

// Builds a closed flame that stands on base and rises height units toward negative y. The base is
// 2w = 0.9 × height wide and the tip leans right by w × 0.1. For example, height 16 gives w = 7.2,
// a base from x −7.2 to 7.2, and a tip at (0.72, −16) relative to base.
QPainterPath flame(QPointF base, qreal height)
{
    const qreal w = height * 0.45;
    QPainterPath f;
    f.moveTo(base + QPointF(-w, 0));
    f.cubicTo(base + QPointF(-w * 1.2, -height * 0.5), base + QPointF(0, -height * 0.6),
              base + QPointF(w * 0.1, -height));
    f.cubicTo(base + QPointF(w * 0.5, -height * 0.6), base + QPointF(w * 1.3, -height * 0.4),
              base + QPointF(w, 0));
    f.closeSubpath();
    return f;
}

void fire(QPainter &p, QPointF base, qreal height)
{
    // The gradient runs from base.y() − height to base.y(), which is exactly the flame's vertical
    // extent, so every flame shows the whole colour ramp whatever its size.
    shape(p, flame(base, height),
          vertical(base.y() - height, base.y(), QColor(0xff, 0xd8, 0x40), QColor(0xe8, 0x4a, 0x1a)), 0.8);
}

void tower(QPainter &p)
{
    sky(p, QColor(0x0e, 0x0e, 0x1c), QColor(0x30, 0x24, 0x44));
    shape(p, polygonPath({{-57, 90}, {-44, 62}, {-22, 54}, {22, 54}, {44, 64}, {57, 90}}),
          vertical(54, 90, QColor(0x8a, 0x7a, 0x6a), QColor(0x4a, 0x40, 0x38)), 1.0);
    QPainterPath body = polygonPath({{-18, 58}, {-15, -40}, {15, -40}, {18, 58}});
    // Four 5×8 merlons at x −15, −7, 1 and 9 run from y −47 to −39. They overlap the body's top at
    // −40 by one unit, and simplified() then merges them with the body into a single outline.
    for (int k = 0; k < 4; ++k)
        body.addRect(QRectF(-15 + k * 8, -47, 5, 8));
    shape(p, body.simplified(), vertical(-46, 58, QColor(0xc8, 0xb8, 0xa2), QColor(0x7c, 0x6c, 0x5c)), 1.1);
    p.setPen(outline(0.6, QColor(0x6a, 0x5a, 0x4c)));
    // Eleven mortar courses, spaced 8 apart from y −32 to 48, are stroked over the body after its
    // fill.
    for (int row = 0; row < 11; ++row)
        p.drawLine(QPointF(-16, -32 + row * 8), QPointF(16, -32 + row * 8));
    for (const QRectF &w : {QRectF(-5, -26, 10, 12), QRectF(-12, 4, 8, 11), QRectF(4, 20, 8, 11)}) {
        QPainterPath hole;
        hole.addRoundedRect(w, 3, 3);
        shape(p, hole, QColor(0x30, 0x14, 0x10), 0.8);
        // Each flame stands on its window's bottom edge and is 4 units taller than the window, so
        // it pokes 4 above the top. For the window (−5, −26, 10, 12), the base is (0, −14) and the
        // tip reaches −30.
        fire(p, QPointF(w.center().x(), w.bottom()), w.height() + 4);
    }
    // These two flames sit at y −44, inside the merlon band, so they rise from the battlements.
    fire(p, QPointF(-8, -44), 16);
    fire(p, QPointF(8, -44), 20);
    // save and restore limit the translate and the 28° turn to the crown; without restore, the
    // bolt and embers would be drawn shifted and tilted.
    p.save();
    p.translate(28, -60);
    p.rotate(28);
    drawCrown(p, QPointF(0, 0), 30, tone::red);
    p.restore();
    // The bolt comes from outside the frame: nothing in the tower saw it coming.
    const QPainterPath bolt = polygonPath({{-50, -92},
                                           {-36, -92},
                                           {-40, -74},
                                           {-24, -76},
                                           {-30, -60},
                                           {-12, -62},
                                           {-2, -40},
                                           {-22, -56},
                                           {-38, -54},
                                           {-32, -70},
                                           {-50, -68}});
    // The pen is cleared so the glow disk has no outline. The glow is drawn before the bolt, with
    // the same centre (−24, −64), so the bolt covers it.
    p.setPen(Qt::NoPen);
    p.setBrush(glow(QPointF(-24, -64), 30, QColor(255, 250, 200, 110)));
    p.drawEllipse(QPointF(-24, -64), 30, 30);
    shape(p, bolt, QColor(0xff, 0xea, 0x5a), 1.0);
    // Each ember's base is moved 4 down and its height is 8, so the listed point becomes the
    // flame's vertical midpoint; (−40, −10) gives a flame from y −14 to −6.
    for (const QPointF &drop : {QPointF(-40, -10), QPointF(-30, 20), QPointF(36, -20), QPointF(42, 12),
                                QPointF(-44, 40), QPointF(30, 40)})
        shape(p, flame(drop + QPointF(0, 4), 8), QColor(0xff, 0xd0, 0x50), 0.6);
}

void star(QPainter &p)
{
    sky(p, QColor(0x10, 0x1c, 0x48), QColor(0x36, 0x5a, 0x96));
    shape(p, polygonPath({{-57, 56}, {57, 56}, {57, 90}, {-57, 90}}),
          vertical(56, 90, QColor(0x3c, 0x74, 0xb4), QColor(0x22, 0x4a, 0x84)), 0.8);
    p.setPen(outline(0.8, QColor(0x8c, 0xbc, 0xe8)));
    // Four ripple strokes, each 12 long, are spaced 22 apart. i % 2 * 10 alternates their height
    // between y 66 and 76; for example, i = 1 draws from (−18, 76) to (−6, 76).
    for (int i = 0; i < 4; ++i)
        p.drawLine(QPointF(-40 + i * 22, 66 + i % 2 * 10), QPointF(-28 + i * 22, 66 + i % 2 * 10));
    const QPointF c(0, -30);
    p.setPen(Qt::NoPen);
    // The glow disk shares the star's centre and has radius 52, and it is drawn first so both
    // stars sit on top of it.
    p.setBrush(glow(c, 52, QColor(255, 245, 190, 190)));
    p.drawEllipse(c, 52, 52);
    shape(p, starPath(c, 8, 36, 13), QColor(0xf6, 0xcc, 0x3a), 1.1);
    shape(p, starPath(c, 8, 20, 8, -90 + 22.5), QColor(0xff, 0xf2, 0xa8), 0.8);
    for (const QPointF &small : {QPointF(-40, -70), QPointF(40, -70), QPointF(-46, -30), QPointF(46, -30),
                                 QPointF(-38, 12), QPointF(38, 12), QPointF(0, 28)})
        shape(p, starPath(small, 8, 7, 2.6), tone::white, 0.6);
    // A jug pours into the pool, so the water keeps moving.
    p.setPen(outline(2.2, QColor(0xbc, 0xe0, 0xfa)));
    // The brush is cleared because drawPath would otherwise fill the open pour curve as if it were
    // closed.
    p.setBrush(Qt::NoBrush);
    QPainterPath pour;
    pour.moveTo(-6, 45);
    // The stream ends at y 62, below the pool's top edge at 56, so it reaches into the water.
    pour.quadTo(2, 46, 4, 62);
    p.drawPath(pour);
    // The jug is built around its own origin, then moved to (−18, 42) and turned 110° so it tips
    // over. It is drawn after the stream, so it covers the point where the stream starts.
    p.save();
    p.translate(-18, 42);
    p.rotate(110);
    QPainterPath jug;
    jug.moveTo(-3, -9);
    jug.cubicTo(-4, -4, -9, -2, -8, 4);
    jug.cubicTo(-7, 10, 7, 10, 8, 4);
    jug.cubicTo(9, -2, 4, -4, 3, -9);
    jug.closeSubpath();
    // The neck runs from y −13 to −9 and meets the body's top at −9, and simplified() joins the
    // two. The gradient spans −13 to 10, the jug's full height.
    jug.addRect(QRectF(-4.5, -13, 9, 4));
    shape(p, jug.simplified(), vertical(-13, 10, QColor(0xf2, 0xb8, 0x74), QColor(0xb0, 0x5c, 0x2c)), 0.9);
    p.setPen(outline(1.6));
    // Angles here are in sixteenths of a degree. Starting at −90° and sweeping 180°
    // counter-clockwise draws the right half of the 8×12 ellipse, which forms a handle on the
    // jug's right side.
    p.drawArc(QRectF(4, -9, 8, 12), -90 * 16, 180 * 16);
    p.restore();
}

void moon(QPainter &p)
{
    sky(p, QColor(0x24, 0x36, 0x6e), QColor(0x6a, 0x88, 0xb8));
    const QPointF c(0, -46);
    p.setPen(outline(1.0, QColor(0xf6, 0xe8, 0x9a)));
    // There are 24 rays at 15° steps (π/12), each running from radius 30 to 38, so they start 3
    // units outside the moon's radius of 27.
    for (int i = 0; i < 24; ++i) {
        const qreal a = i * M_PI / 12;
        p.drawLine(c + QPointF(30 * qCos(a), 30 * qSin(a)), c + QPointF(38 * qCos(a), 38 * qSin(a)));
    }
    // A translucent full disk (alpha 110) is drawn first, so the part cut away from the crescent
    // still shows faintly.
    shape(p, ellipsePath(c, 27, 27), QColor(0xe8, 0xe2, 0xc4, 110), 0.0);
    // The crescent is the full disk minus a radius-23 disk shifted by (12, −5). Its gradient spans
    // c.y() ± 28, one unit beyond the disk on each side.
    shape(p, ellipsePath(c, 27, 27).subtracted(ellipsePath(c + QPointF(12, -5), 23, 23)),
          vertical(-74, -18, QColor(0xff, 0xf6, 0xc0), QColor(0xf0, 0xc8, 0x50)), 1.0);
    for (const QPointF &d :
         {QPointF(-22, -6), QPointF(0, -2), QPointF(22, -8), QPointF(-10, 10), QPointF(12, 8)}) {
        QPainterPath drop;
        // Each drop is a closed teardrop running from 5 above d down to d, bulging 3 to either
        // side.
        drop.moveTo(d + QPointF(0, -5));
        drop.cubicTo(d + QPointF(3, 0), d + QPointF(3, 3), d);
        drop.cubicTo(d + QPointF(-3, 3), d + QPointF(-3, 0), d + QPointF(0, -5));
        shape(p, drop, QColor(0xf6, 0xe0, 0x70), 0.6);
    }
    shape(p, polygonPath({{-57, 40}, {-20, 30}, {20, 34}, {57, 40}, {57, 90}, {-57, 90}}),
          vertical(30, 90, QColor(0x5c, 0x8c, 0x50), QColor(0x34, 0x5a, 0x34)), 0.8);
    // The road narrows to 4 units at y 32 and winds down to a 20-unit base at y 80, where the
    // water band drawn later begins.
    shape(p, polygonPath({{-2, 32}, {2, 32}, {12, 50}, {-6, 64}, {10, 80}, {-10, 80}, {-16, 64}, {0, 50}}),
          QColor(0xe6, 0xd4, 0x8e), 0.6);
    for (const qreal side : {-1.0, 1.0}) {
        const qreal x = side * 40;
        // Each tower is a shaft from y 66 up to 8 plus a roof triangle reaching −6, merged by
        // simplified(). side mirrors the x position, and the gradient covers −6 to 66, the whole
        // merged shape.
        QPainterPath t = polygonPath({{x - 8, 66}, {x - 7, 8}, {x + 7, 8}, {x + 8, 66}});
        t.addPath(polygonPath({{x - 10, 8}, {x, -6}, {x + 10, 8}}));
        shape(p, t.simplified(), vertical(-6, 66, QColor(0xc8, 0xc4, 0xbc), QColor(0x84, 0x80, 0x7c)), 0.9);
        QPainterPath win;
        win.addRoundedRect(QRectF(x - 2.5, 20, 5, 8), 2, 2);
        shape(p, win, QColor(0xff, 0xd8, 0x70), 0.6);
    }
    // This water band is drawn after the road and towers, so it covers everything below y 80.
    shape(p, polygonPath({{-57, 80}, {57, 80}, {57, 90}, {-57, 90}}), QColor(0x2a, 0x4a, 0x86), 0.8);
    const QColor shell(0xd4, 0x4a, 0x30);
    // The shell's body is centred on the waterline at y 80, with two claws at (±7, 71) above it.
    shape(p, ellipsePath(QPointF(0, 80), 5, 7), shell, 0.8);
    for (const qreal side : {-1.0, 1.0})
        shape(p, ellipsePath(QPointF(side * 7, 71), 3, 4.5), shell, 0.7);
}

void sun(QPainter &p)
{
    sky(p, QColor(0x3a, 0x7c, 0xd8), QColor(0xa6, 0xd0, 0xf6));
    drawSun(p, QPointF(0, -26), 28, true);
    QPainterPath wall;
    wall.addRect(QRectF(-57, 54, 114, 36));
    shape(p, wall, vertical(54, 90, QColor(0xc8, 0xbc, 0xaa), QColor(0x94, 0x88, 0x78)), 1.0);
    p.setPen(outline(0.7, QColor(0x70, 0x64, 0x58)));
    // There are four brick courses, each 9 tall, starting at y 54. Each course has 8 joints every
    // 16 units, shifted by 8 on odd rows so the joints stagger; row 1 lies at y 63 and its joints
    // start at x −49.
    for (int row = 0; row < 4; ++row) {
        const qreal y = 54 + row * 9;
        p.drawLine(QPointF(-57, y), QPointF(57, y));
        for (int k = 0; k < 8; ++k) {
            const qreal x = -57 + k * 16 + (row % 2) * 8;
            p.drawLine(QPointF(x, y), QPointF(x, y + 9));
        }
    }
    // Four flowers sit at x −42, −14, 14 and 42, alternating between y 40 and 44. Each stem runs
    // down to y 56, two units into the wall, and is drawn before the head so the petals cover its
    // top.
    for (int i = 0; i < 4; ++i) {
        const QPointF head(-42 + i * 28, 40 + (i % 2) * 4);
        p.setPen(outline(1.6, tone::leaf.darker(130)));
        p.drawLine(head, QPointF(head.x(), 56));
        shape(p, starPath(head, 12, 10, 5.5), QColor(0xfa, 0xd0, 0x2a), 0.7);
        shape(p, ellipsePath(head, 4.2, 4.2), QColor(0x6a, 0x3c, 0x1a), 0.6);
    }
}

void judgement(QPainter &p)
{
    sky(p, QColor(0x78, 0x9c, 0xd0), QColor(0xd6, 0xe0, 0xe8));
    shape(p,
          polygonPath({{-57, 40}, {-40, 22}, {-30, 40}, {30, 40}, {42, 20}, {57, 40}, {57, 90}, {-57, 90}}),
          vertical(20, 90, QColor(0x8a, 0x9c, 0xb8), QColor(0x4e, 0x62, 0x86)), 0.8);
    // side multiplies every x coordinate, so one curve gives the left wing at −1 and its mirror
    // image at 1.
    for (const qreal side : {-1.0, 1.0}) {
        QPainterPath wing;
        wing.moveTo(side * 4, -62);
        wing.cubicTo(side * 20, -90, side * 46, -92, side * 58, -86);
        wing.cubicTo(side * 50, -70, side * 40, -54, side * 14, -46);
        wing.closeSubpath();
        shape(p, wing, vertical(-92, -46, tone::white, QColor(0xe8, 0x9a, 0x8a)), 1.0);
    }
    shape(p, ellipsePath(QPointF(0, -64), 7, 7.5), tone::skin, 0.9);
    shape(p, ellipsePath(QPointF(0, -70), 7.5, 4), QColor(0xf0, 0xc8, 0x40), 0.7);
    // The clouds are drawn after the wings and head, so they cover whatever lies beneath them.
    drawCloud(p, QPointF(-30, -46), 34);
    drawCloud(p, QPointF(24, -44), 38);
    const QPointF mouth(-4, -52), bell(30, -6);
    QPainterPath horn = polygonPath({mouth + QPointF(-1.5, -1.5), mouth + QPointF(1.5, 1.5),
                                     bell + QPointF(6, -4), bell + QPointF(-4, 6)});
    shape(p, horn, tone::gold, 0.9);
    shape(p, ellipsePath(bell + QPointF(1, 1), 8, 8),
          vertical(bell.y() - 8, bell.y() + 8, tone::goldLight, tone::goldDeep), 1.0);
    // a and b lie 30% and 62% of the way from mouth to bell. With the difference (34, 46), a is
    // (6.2, −38.2) and b is (17.08, −23.48). The banner hangs 24 units below that stretch, shifted
    // 2 to the left.
    const QPointF a = mouth + (bell - mouth) * 0.3, b = mouth + (bell - mouth) * 0.62;
    shape(p, polygonPath({a, b, b + QPointF(-2, 24), a + QPointF(-2, 24)}), tone::white, 0.9);
    p.setPen(outline(2.6, tone::red));
    // The cross sits at the banner's middle: (a + b) / 2 moved 1 left and 12 down, about (10.64,
    // −18.84), with arms of ±8 vertically and ±6 horizontally.
    const QPointF mid = (a + b) / 2 + QPointF(-1, 12);
    p.drawLine(mid + QPointF(0, -8), mid + QPointF(0, 8));
    p.drawLine(mid + QPointF(-6, 0), mid + QPointF(6, 0));
    // Two figures with raised arms stand at x ±26. Each box from y 72 to 84 is drawn last, so it
    // covers the lower body, which ends at y 74.
    for (const qreal side : {-1.0, 1.0}) {
        const qreal x = side * 26;
        const qreal y = 72;
        p.setPen(outline(2.6, tone::skin.darker(110)));
        p.drawLine(QPointF(x - 3, y - 12), QPointF(x - 9, y - 26));
        p.drawLine(QPointF(x + 3, y - 12), QPointF(x + 9, y - 26));
        shape(p, polygonPath({{x - 5, y - 14}, {x + 5, y - 14}, {x + 6, y + 2}, {x - 6, y + 2}}),
              QColor(0xe4, 0xd8, 0xcc), 0.8);
        shape(p, ellipsePath(QPointF(x, y - 19), 4.2, 4.5), tone::skin, 0.8);
        shape(p, polygonPath({{x - 14, y}, {x + 14, y}, {x + 12, y + 12}, {x - 12, y + 12}}),
              QColor(0x6a, 0x5a, 0x4c), 0.9);
    }
}

void world(QPainter &p)
{
    sky(p, QColor(0x30, 0x5e, 0xaa), QColor(0x72, 0xa0, 0xda));
    for (const QPointF &corner : {QPointF(-42, -68), QPointF(42, -68), QPointF(-42, 74), QPointF(42, 74)})
        drawCloud(p, corner, 22);
    const qreal rx = 38, ry = 62;
    p.setBrush(Qt::NoBrush);
    p.setPen(outline(7.0, QColor(0x2c, 0x5a, 0x2a)));
    p.drawEllipse(QPointF(0, 0), rx, ry);
    // Leaves follow the ellipse's own direction at each point.
    for (int i = 0; i < 40; ++i) {
        // t advances 9° per leaf. The tangent of (rx cos t, ry sin t) is (−rx sin t, ry cos t),
        // and qAtan2 turns it into degrees. At t = 0 the point is (38, 0) and the angle is 90°,
        // pointing down the right side; each leaf then tilts ±30° alternately.
        const qreal t = 2 * M_PI * i / 40;
        const QPointF at(rx * qCos(t), ry * qSin(t));
        const qreal angle = qRadiansToDegrees(qAtan2(ry * qCos(t), -rx * qSin(t)));
        p.save();
        p.translate(at);
        p.rotate(angle + (i % 2 ? 30 : -30));
        // The leaf ellipse is centred 4 along the rotated x axis, so it grows out from the wreath
        // point instead of being centred on it. The colour alternates in step with the tilt.
        shape(p, ellipsePath(QPointF(4, 0), 6.5, 2.8), i % 2 ? tone::leaf : tone::leaf.lighter(125), 0.6);
        p.restore();
    }
    // Ribbons sit at the wreath's top and bottom (y = ±62), with one loop per side. The knot disk
    // is drawn after the loops, so it covers their joint at (0, y).
    for (const qreal y : {-ry, ry}) {
        for (const qreal side : {-1.0, 1.0}) {
            QPainterPath loop;
            loop.moveTo(0, y);
            loop.cubicTo(side * 12, y - 12, side * 18, y + 2, 0, y);
            shape(p, loop, tone::red, 0.9);
        }
        shape(p, ellipsePath(QPointF(0, y), 3.2, 3.2), tone::red.darker(120), 0.8);
    }
    // The figure is drawn after the wreath and its leaves, so it stands in front of them.
    drawFigure(p, QPointF(0, 40), 78, QColor(0x8a, 0x4a, 0xb0), true);
    QPainterPath sash;
    sash.moveTo(-14, -18);
    sash.cubicTo(4, -12, 10, 10, -4, 30);
    sash.cubicTo(8, 36, 20, 30, 26, 38);
    sash.cubicTo(16, 26, 18, 6, -10, -22);
    sash.closeSubpath();
    shape(p, sash, vertical(-22, 38, QColor(0xf4, 0xe6, 0xf6), QColor(0xc8, 0xa8, 0xd8)), 0.8);
    // Each wand is stroked twice along the same line, first wide and then narrow in white, so a
    // rim of the first pen's colour shows on both sides.
    for (const qreal side : {-1.0, 1.0}) {
        p.setPen(outline(3.0));
        p.drawLine(QPointF(side * 15, -26), QPointF(side * 22, -4));
        p.setPen(outline(1.6, tone::white));
        p.drawLine(QPointF(side * 15, -26), QPointF(side * 22, -4));
    }
}

} // namespace

// Any arcanum other than 16 to 20 falls through to the default and paints the world scene. That
// covers 21, and also out-of-range values such as 0 or 99.
void paintArcana16to21(QPainter &p, int arcanum)
{
    switch (arcanum) {
    case 16:
        return tower(p);
    case 17:
        return star(p);
    case 18:
        return moon(p);
    case 19:
        return sun(p);
    case 20:
        return judgement(p);
    default:
        return world(p);
    }
}

} // namespace cardgen
