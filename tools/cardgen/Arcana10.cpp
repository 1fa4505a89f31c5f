/*
 * Paints the pictures for major arcana 10 to 15 onto a QPainter, in the same card space as the
 * other arcana files: x about -57 to 57, y about -90 to 90, with y growing downward.
 * paintArcana10to15 dispatches by number. Each painter lays its sky first and then draws from back
 * to front, so order decides what hides what. Several lines are drawn twice, first with a wider
 * pen and then with a narrower one in another colour, to give them a rim.
 */
#include "tools/cardgen/Art.h"

#include <QtMath>

namespace cardgen {

namespace {

void wheel(QPainter &p)
{
    sky(p, QColor(0x4a, 0x80, 0xc6), QColor(0xa2, 0xc8, 0xee));
    drawCloud(p, QPointF(-40, -64), 24);
    drawCloud(p, QPointF(40, -64), 24);
    drawCloud(p, QPointF(-40, 74), 26);
    drawCloud(p, QPointF(40, 74), 26);
    const QPointF c(0, 2);
    // The radial gradient stays flat up to 0.7 of its radius 50, which is 35. The darkening
    // therefore falls only on the ring between radius 35 and 48, because the inner disc covers the
    // rest.
    QRadialGradient rim(c, 50);
    rim.setColorAt(0.7, QColor(0xf0, 0x96, 0x3a));
    rim.setColorAt(1, QColor(0xc2, 0x5a, 0x1e));
    shape(p, ellipsePath(c, 48, 48), rim, 1.2);
    shape(p, ellipsePath(c, 35, 35), vertical(-35, 35, QColor(0xfa, 0xe4, 0xa4), QColor(0xe8, 0xc0, 0x70)),
          1.0);
    p.setPen(outline(1.6));
    // Eight spokes at 45° steps run from the hub's edge (radius 14) to the inner disc's edge (35).
    for (int i = 0; i < 8; ++i) {
        const qreal a = i * M_PI / 4;
        p.drawLine(c + QPointF(14 * qCos(a), 14 * qSin(a)), c + QPointF(35 * qCos(a), 35 * qSin(a)));
    }
    shape(p, ellipsePath(c, 14, 14), QColor(0x3a, 0x6a, 0xb4), 1.0);
    shape(p, ellipsePath(c, 5, 5), tone::gold, 0.9);
    p.setFont(deckFont(true, 11, true));
    p.setPen(tone::ink);
    const QString letters = QStringLiteral("TARO");
    // The four letters sit at top, right, bottom and left, starting from -π/2, which is up. They
    // use radius 41.5, midway between 35 and 48, so they centre in the ring. A gold dot sits 45°
    // past each letter, between them.
    for (int i = 0; i < 4; ++i) {
        const qreal a = -M_PI / 2 + i * M_PI / 2;
        const QPointF at = c + QPointF(41.5 * qCos(a), 41.5 * qSin(a));
        p.drawText(QRectF(at.x() - 7, at.y() - 7, 14, 14), Qt::AlignCenter, letters.mid(i, 1));
        const qreal b = a + M_PI / 4;
        shape(p, ellipsePath(c + QPointF(41.5 * qCos(b), 41.5 * qSin(b)), 2.2, 2.2), tone::goldLight, 0.7);
    }
}

void justice(QPainter &p)
{
    sky(p, QColor(0x92, 0x22, 0x30), QColor(0x4e, 0x10, 0x1c));
    p.setPen(outline(1.0, QColor(0x5a, 0x10, 0x1c)));
    // Seven vertical lines at x -30 to 30, step 10, run the full card height behind the pillars
    // and blade.
    for (int i = 0; i < 7; ++i)
        p.drawLine(QPointF(-30 + i * 10, -90), QPointF(-30 + i * 10, 90));
    for (const qreal x : {-46.0, 46.0})
        shape(p, polygonPath({{x - 10, -90}, {x + 10, -90}, {x + 10, 90}, {x - 10, 90}}),
              vertical(-90, 90, QColor(0xb8, 0xb4, 0xae), QColor(0x7c, 0x78, 0x74)), 1.0);
    // The point of the blade is at y -82. Its gradient runs across the blade's 11-unit width,
    // which shades one edge light and the other dark.
    QPainterPath blade = polygonPath({{0, -82}, {5.5, -72}, {5.5, 30}, {-5.5, 30}, {-5.5, -72}});
    QLinearGradient steel(-5.5, 0, 5.5, 0);
    steel.setColorAt(0, tone::white);
    steel.setColorAt(1, tone::silverDeep);
    shape(p, blade, steel, 1.0);
    QPainterPath hilt;
    hilt.addRoundedRect(QRectF(-20, 30, 40, 7), 3.5, 3.5);
    hilt.addRect(QRectF(-3.5, 37, 7, 16));
    // simplified() joins the crossguard and the grip into one outline without an inner seam.
    shape(p, hilt.simplified(), vertical(30, 53, tone::goldLight, tone::goldDeep), 1.0);
    shape(p, ellipsePath(QPointF(0, 56), 5, 5), tone::gold, 1.0);
    // The balance hangs level: this card is about fairness, not about which side wins.
    p.setPen(outline(4.6));
    p.drawLine(QPointF(-42, -44), QPointF(42, -44));
    p.setPen(outline(2.8, tone::gold));
    p.drawLine(QPointF(-42, -44), QPointF(42, -44));
    shape(p, ellipsePath(QPointF(0, -44), 4.5, 4.5), tone::goldLight, 1.0);
    // The pans hang at x ±38. Each has two cords from the beam to the pan's rim at x ± 13, and a
    // bowl made of a cubic closed back across its top.
    for (const qreal side : {-1.0, 1.0}) {
        const qreal x = side * 38;
        p.setPen(outline(0.9, tone::goldLight));
        p.drawLine(QPointF(x, -44), QPointF(x - 13, 0));
        p.drawLine(QPointF(x, -44), QPointF(x + 13, 0));
        QPainterPath pan;
        pan.moveTo(x - 15, 0);
        pan.cubicTo(x - 12, 10, x + 12, 10, x + 15, 0);
        pan.closeSubpath();
        shape(p, pan, vertical(0, 8, tone::goldLight, tone::goldDeep), 1.0);
    }
}

void hangedMan(QPainter &p)
{
    sky(p, QColor(0x8a, 0xa4, 0xc2), QColor(0xdc, 0xe4, 0xe2));
    shape(p, polygonPath({{-57, 80}, {57, 80}, {57, 90}, {-57, 90}}), QColor(0x6c, 0x9a, 0x4c), 0.8);
    // The two posts and the crossbeam share one gradient over y -80 to 90, so their shading
    // matches.
    const QLinearGradient bark = vertical(-80, 90, QColor(0x9c, 0x6a, 0x3a), QColor(0x6a, 0x44, 0x24));
    for (const qreal x : {-40.0, 40.0})
        shape(p, polygonPath({{x - 5, 84}, {x - 4, -70}, {x + 4, -70}, {x + 5, 84}}), bark, 1.0);
    shape(p, polygonPath({{-48, -78}, {48, -78}, {48, -68}, {-48, -68}}), bark, 1.0);
    for (const QPointF &bud : {QPointF(-44, -30), QPointF(44, -40), QPointF(-36, 20), QPointF(36, 10),
                               QPointF(-20, -80), QPointF(24, -80)})
        shape(p, ellipsePath(bud, 3.5, 2.2), tone::leaf, 0.6);
    // The rope runs from the beam's underside at y -68 down to the feet at -58. The figure hangs
    // head down: the legs are above and the head at y 33 below.
    p.setPen(outline(1.2, QColor(0x8a, 0x6a, 0x40)));
    p.drawLine(QPointF(0, -68), QPointF(0, -58));
    p.setPen(Qt::NoPen);
    // The halo is drawn before the head so the head covers its centre.
    p.setBrush(glow(QPointF(0, 40), 22, QColor(255, 230, 120, 220)));
    p.drawEllipse(QPointF(0, 40), 22, 22);
    const QColor hose(0xc0, 0x30, 0x30);
    // The bent leg and then the straight leg are each stroked twice, first ink at 7.6 and then red
    // at 5.2, leaving a dark rim. The bent leg comes first, so the straight one crosses over it.
    for (const auto &[w, c] : {std::pair{7.6, tone::ink}, std::pair{5.2, hose}}) {
        p.setPen(outline(w, c));
        p.drawPolyline(QPolygonF({QPointF(2, -18), QPointF(18, -32), QPointF(2, -44)}));
    }
    for (const auto &[w, c] : {std::pair{7.6, tone::ink}, std::pair{5.2, hose}}) {
        p.setPen(outline(w, c));
        p.drawLine(QPointF(0, -56), QPointF(0, -16));
    }
    // The arms are drawn before the body, so the body covers where they join it.
    for (const auto &[w, c] : {std::pair{5.6, tone::ink}, std::pair{3.4, tone::skin}}) {
        p.setPen(outline(w, c));
        for (const qreal side : {-1.0, 1.0})
            p.drawPolyline(QPolygonF({QPointF(side * 9, 20), QPointF(side * 17, 4), QPointF(side * 4, -2)}));
    }
    shape(p, polygonPath({{-8, -18}, {8, -18}, {11, 24}, {-11, 24}}),
          vertical(-18, 24, QColor(0x4a, 0x7c, 0xc8), QColor(0x2c, 0x4e, 0x90)), 1.0);
    shape(p, ellipsePath(QPointF(0, 33), 8, 8.5), tone::skin, 1.0);
    shape(p, polygonPath({{-8, 36}, {8, 36}, {6, 44}, {-6, 44}}), QColor(0xf0, 0xc8, 0x40), 0.8);
}

void death(QPainter &p)
{
    sky(p, QColor(0x22, 0x20, 0x2a), QColor(0x6a, 0x54, 0x62));
    // The sun is placed low at y 72 and drawn before the towers and ground strip, which then cover
    // part of it.
    drawSun(p, QPointF(0, 72), 14, false);
    for (const qreal x : {-36.0, 36.0}) {
        QPainterPath tower;
        tower.addRect(QRectF(x - 7, 50, 14, 40));
        // Three merlons 3.5 wide at x - 7, x - 2 and x + 3 overlap the tower top from y 46 to 51.
        // simplified() merges them into one battlemented outline.
        for (int k = 0; k < 3; ++k)
            tower.addRect(QRectF(x - 7 + k * 5, 46, 3.5, 5));
        shape(p, tower.simplified(), QColor(0x4a, 0x44, 0x50), 0.7);
    }
    shape(p, polygonPath({{-57, 80}, {57, 80}, {57, 90}, {-57, 90}}), QColor(0x2e, 0x2a, 0x30), 0.0);
    p.setPen(outline(5.6));
    // The handle is drawn before the blade, so the blade's base at (26, -74) covers the handle's
    // upper end.
    p.drawLine(QPointF(-40, 86), QPointF(28, -72));
    p.setPen(outline(3.6, tone::wood));
    p.drawLine(QPointF(-40, 86), QPointF(28, -72));
    QPainterPath blade;
    blade.moveTo(26, -74);
    blade.cubicTo(4, -90, -30, -84, -52, -58);
    blade.cubicTo(-28, -74, 2, -76, 24, -64);
    blade.closeSubpath();
    shape(p, blade, vertical(-86, -60, tone::white, tone::silverDeep), 1.0);
    const QPointF c(0, -6);
    const QColor bone(0xf2, 0xec, 0xda), shade(0xc8, 0xbc, 0xa0);
    QPainterPath skull = ellipsePath(c + QPointF(0, -8), 26, 24);
    QPainterPath jaw;
    jaw.addRoundedRect(QRectF(c.x() - 15, c.y() + 4, 30, 22), 6, 6);
    // The gradient spans from the skull top (c.y - 32) to the jaw bottom (c.y + 26), so the united
    // outline shades as one piece.
    shape(p, skull.united(jaw), vertical(c.y() - 32, c.y() + 26, bone, shade), 1.2);
    // The eyes and the triangular nose are filled dark with no pen. The teeth are a line at y + 18
    // crossed by six short strokes at x -10 to 10, step 4.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x22, 0x1c, 0x22));
    for (const qreal side : {-1.0, 1.0})
        p.drawEllipse(c + QPointF(side * 10, -4), 7, 6.5);
    p.drawPath(polygonPath({c + QPointF(0, 4), c + QPointF(-3.5, 11), c + QPointF(3.5, 11)}));
    p.setPen(outline(1.0));
    p.drawLine(c + QPointF(-11, 18), c + QPointF(11, 18));
    for (int i = 0; i < 6; ++i)
        p.drawLine(c + QPointF(-10 + i * 4, 14), c + QPointF(-10 + i * 4, 22));
}

void temperance(QPainter &p)
{
    sky(p, QColor(0x92, 0xbe, 0xe6), QColor(0xf4, 0xe2, 0xae));
    // The sun is drawn at y 42 before the ground, whose top edge is at 48, so it sits low over the
    // horizon. The pool ellipse is drawn after the ground, so it lies on top of it.
    drawSun(p, QPointF(-38, 42), 8, false);
    shape(p, polygonPath({{-57, 48}, {57, 48}, {57, 90}, {-57, 90}}),
          vertical(48, 90, QColor(0x7c, 0xb0, 0x5a), QColor(0x4c, 0x80, 0x3a)), 0.8);
    shape(p, ellipsePath(QPointF(-22, 78), 30, 8), QColor(0x4a, 0x86, 0xc8), 0.8);
    // The wings are painted before drawFigure, so the figure stands in front of them.
    for (const qreal side : {-1.0, 1.0}) {
        QPainterPath wing;
        wing.moveTo(side * 4, -40);
        wing.cubicTo(side * 20, -88, side * 50, -88, side * 56, -80);
        wing.cubicTo(side * 50, -50, side * 34, -20, side * 10, -4);
        wing.closeSubpath();
        shape(p, wing, vertical(-86, -4, QColor(0xf4, 0x9a, 0x7a), QColor(0xc4, 0x44, 0x38)), 1.0);
    }
    drawFigure(p, QPointF(0, 62), 112, tone::white, true);
    shape(p, polygonPath({{-5, -22}, {5, -22}, {0, -14}}), QColor(0xf0, 0x9a, 0x2a), 0.7);
    // Water leaps from the high cup to the low one, the card's whole meaning in a line.
    QPainterPath stream;
    // The stream is one cubic from the tilted cup near (-20, -12) to the upright cup at (24, 14).
    // It is stroked dark blue at 4.6 and then light blue at 2.4.
    stream.moveTo(-20, -12);
    stream.cubicTo(0, -22, 22, 0, 24, 14);
    p.setBrush(Qt::NoBrush);
    p.setPen(outline(4.6, QColor(0x2a, 0x5a, 0xa8)));
    p.drawPath(stream);
    p.setPen(outline(2.4, QColor(0x9c, 0xd4, 0xf6)));
    p.drawPath(stream);
    // save() and restore() keep the 50° rotation and the shift to this first cup only. Without
    // restore(), the second cup would be drawn rotated and moved as well.
    p.save();
    p.translate(-28, -4);
    p.rotate(50);
    drawSuitSymbol(p, augurix::Suit::Cups, QPointF(0, 0), 26, true);
    p.restore();
    drawSuitSymbol(p, augurix::Suit::Cups, QPointF(25, 26), 26, true);
}

void devil(QPainter &p)
{
    sky(p, QColor(0x12, 0x0a, 0x0e), QColor(0x40, 0x14, 0x16));
    // Each wing is a straight leading edge to the tip. Four quadratic scallops then come back
    // along the trailing edge. side mirrors the wing for left and right.
    for (const qreal side : {-1.0, 1.0}) {
        QPainterPath wing;
        wing.moveTo(side * 10, -22);
        wing.lineTo(side * 54, -64);
        wing.quadTo(side * 52, -40, side * 56, -18);
        wing.quadTo(side * 44, -26, side * 38, -10);
        wing.quadTo(side * 28, -20, side * 20, -2);
        wing.quadTo(side * 16, -10, side * 10, -4);
        wing.closeSubpath();
        shape(p, wing, vertical(-64, -2, QColor(0x5c, 0x4a, 0x56), QColor(0x2e, 0x22, 0x2a)), 1.0);
    }
    const QColor hornBone(0xe8, 0xda, 0xbc);
    for (const qreal side : {-1.0, 1.0}) {
        QPainterPath horn;
        horn.moveTo(side * 6, -30);
        horn.cubicTo(side * 14, -46, side * 28, -54, side * 30, -70);
        horn.cubicTo(side * 34, -52, side * 24, -36, side * 14, -24);
        horn.closeSubpath();
        shape(p, horn, hornBone, 1.0);
    }
    QPainterPath head;
    head.moveTo(-16, -28);
    head.cubicTo(-6, -34, 6, -34, 16, -28);
    head.cubicTo(16, -6, 8, 18, 0, 24);
    head.cubicTo(-8, 18, -16, -6, -16, -28);
    shape(p, head, vertical(-34, 24, QColor(0x8a, 0x5c, 0x3a), QColor(0x5a, 0x38, 0x22)), 1.1);
    for (const qreal side : {-1.0, 1.0})
        shape(p, polygonPath({{side * 15, -24}, {side * 30, -20}, {side * 15, -16}}),
              QColor(0x7a, 0x50, 0x32), 0.8);
    shape(p, polygonPath({{-5, 20}, {5, 20}, {0, 34}}), QColor(0x5a, 0x38, 0x22), 0.8);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0xff, 0x50, 0x30));
    for (const qreal side : {-1.0, 1.0})
        p.drawEllipse(QPointF(side * 7, -14), 3.2, 2.2);
    // An inverted pentagram drawn point by point, so its lines cross as they should.
    QPolygonF star;
    // i * 2 % 5 visits the points in the order 0, 2, 4, 1, 3 and then 0 again. This gives six
    // points, so the polyline closes and each line skips a point, which forms a star. The angle
    // starts at π/2, which points down, so one point faces downward. The radius is 12 around (0,
    // -56).
    for (int i = 0; i <= 5; ++i) {
        const qreal a = M_PI / 2 + (i * 2 % 5) * 2 * M_PI / 5;
        star << QPointF(12 * qCos(a), -56 + 12 * qSin(a));
    }
    p.setBrush(Qt::NoBrush);
    p.setPen(outline(3.2));
    p.drawPolyline(star);
    p.setPen(outline(1.8, tone::goldLight));
    p.drawPolyline(star);
    shape(p, polygonPath({{-24, 46}, {24, 46}, {24, 90}, {-24, 90}}), QColor(0x3a, 0x36, 0x3e), 1.0);
    p.setPen(outline(1.2, tone::silverDeep));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(QPointF(0, 58), 5, 5);
    // A ring on the pedestal at (0, 58), then six chain links on each side. Link k sits at x ±(4 +
    // 6.5k) and y 58 + 5k, so the chains slant down and outward.
    for (const qreal side : {-1.0, 1.0})
        for (int k = 1; k <= 6; ++k)
            p.drawEllipse(QPointF(side * (4 + k * 6.5), 58 + k * 5), 3.2, 2.2);
}

} // namespace

void paintArcana10to15(QPainter &p, int arcanum)
{
    // Arcana 10 to 14 each have their own case. 15, and any other value, falls to devil.
    switch (arcanum) {
    case 10:
        return wheel(p);
    case 11:
        return justice(p);
    case 12:
        return hangedMan(p);
    case 13:
        return death(p);
    case 14:
        return temperance(p);
    default:
        return devil(p);
    }
}

} // namespace cardgen
