/*
 * Draws the shared picture pieces: the four suit symbols, a crown, an infinity loop, a cloud, a
 * sun and a simple standing figure. drawSuitSymbol and drawCrown move and scale the painter so
 * their shapes are drawn in a fixed 100-unit box. They divide the pen width by the same scale so
 * outlines keep their width in card units, and they save and restore the painter around the
 * drawing. The other pieces compute their points directly from the given size and leave pen and
 * brush as last set. Suit symbols take their body colours from tintFor, which switches to gold
 * when the symbol sits on its own suit colour.
 */
#include "tools/cardgen/Art.h"

#include <QtMath>

namespace cardgen {

using augurix::Suit;

namespace {

// Each suit symbol is drawn 100 units tall around the origin and scaled into place.
struct Tint {
    // main is the lit body colour; deep is the shaded one.
    QColor main;
    QColor deep;
};

Tint tintFor(Suit suit, bool onColour)
{
    if (onColour)
        return {tone::goldLight, tone::gold};
    const QColor c = suitColour(suit);
    return {c.lighter(135), c.darker(125)};
}

QLinearGradient across(qreal x0, qreal x1, const QColor &a, const QColor &b)
{
    // A horizontal gradient with a lighter stop just left of centre, so flat shapes read as
    // rounded metal.
    QLinearGradient g(x0, 0, x1, 0);
    g.setColorAt(0, a);
    g.setColorAt(0.45, a.lighter(115));
    g.setColorAt(1, b);
    return g;
}

void cup(QPainter &p, const Tint &t, qreal pen)
{
    // The bowl runs from its rim at y = −42 down to about y = 5.
    QPainterPath bowl;
    bowl.moveTo(-34, -42);
    bowl.lineTo(34, -42);
    bowl.cubicTo(34, -12, 20, 4, 0, 5);
    bowl.cubicTo(-20, 4, -34, -12, -34, -42);
    shape(p, bowl, across(-34, 34, t.main, t.deep), pen);
    QPainterPath band;
    band.moveTo(-31, -26);
    band.cubicTo(-12, -20, 12, -20, 31, -26);
    p.setPen(outline(pen * 3, tone::gold));
    p.drawPath(band);
    QPainterPath base;
    base.moveTo(-6, 26);
    base.cubicTo(-8, 36, -26, 38, -28, 46);
    base.lineTo(28, 46);
    base.cubicTo(26, 38, 8, 36, 6, 26);
    base.closeSubpath();
    const QLinearGradient metal = across(-28, 28, tone::goldLight, tone::goldDeep);
    shape(p, base, metal, pen);
    shape(p, polygonPath({{-5, 3}, {5, 3}, {5, 28}, {-5, 28}}), metal, pen);
    shape(p, ellipsePath(QPointF(0, 15), 9, 5), metal, pen);
    shape(p, ellipsePath(QPointF(0, 47), 28, 4.5), metal, pen);
    // Drawn late so the rim covers the bowl's top edge. The smaller, deep-tinted ellipse on top
    // reads as the opening.
    shape(p, ellipsePath(QPointF(0, -42), 34, 7), metal, pen);
    shape(p, ellipsePath(QPointF(0, -42), 28, 4), t.deep, pen * 0.6);
}

void pentacle(QPainter &p, const Tint &t, qreal pen)
{
    // The highlight is off-centre, toward the upper left. The symbol has three layers: a gold ring
    // of radius 48, a tinted field of 39 and a gold star of 35.
    QRadialGradient disc(QPointF(-14, -16), 70);
    disc.setColorAt(0, tone::goldLight);
    disc.setColorAt(1, tone::goldDeep);
    shape(p, ellipsePath(QPointF(0, 0), 48, 48), disc, pen);
    shape(p, ellipsePath(QPointF(0, 0), 39, 39), across(-39, 39, t.main, t.deep), pen);
    shape(p, starPath(QPointF(0, 1), 5, 35, 13.4), across(-35, 35, tone::goldLight, tone::gold), pen);
}

void sword(QPainter &p, const Tint &t, qreal pen)
{
    QPainterPath blade;
    // From the tip at −50 the blade runs to 20, the guard spans 19–27 and the grip 27–42, and the
    // pommel at 45.5 reaches 50.5.
    blade.moveTo(0, -50);
    blade.lineTo(6.5, -38);
    blade.lineTo(6.5, 20);
    blade.lineTo(-6.5, 20);
    blade.lineTo(-6.5, -38);
    blade.closeSubpath();
    shape(p, blade, across(-6.5, 6.5, tone::white, tone::silverDeep), pen);
    p.setPen(outline(pen * 0.8, tone::silverDeep));
    p.drawLine(QPointF(0, -36), QPointF(0, 16));
    const QLinearGradient metal = across(-24, 24, tone::goldLight, tone::goldDeep);
    QPainterPath guard;
    guard.addRoundedRect(QRectF(-24, 19, 48, 8), 4, 4);
    shape(p, guard, metal, pen);
    QPainterPath grip;
    grip.addRoundedRect(QRectF(-4.5, 27, 9, 15), 2, 2);
    shape(p, grip, across(-4.5, 4.5, t.main, t.deep), pen);
    shape(p, ellipsePath(QPointF(0, 45.5), 6, 5), metal, pen);
}

QPainterPath leafPath(QPointF base, qreal length, qreal angleDeg)
{
    QPainterPath leaf;
    leaf.moveTo(0, 0);
    // The leaf is built along +x from the origin, then rotated and moved to its base. With y
    // growing downward, −140° points it up and left and −40° up and right.
    leaf.cubicTo(length * 0.3, -length * 0.35, length * 0.75, -length * 0.3, length, 0);
    leaf.cubicTo(length * 0.75, length * 0.3, length * 0.3, length * 0.35, 0, 0);
    QTransform turn;
    turn.translate(base.x(), base.y());
    turn.rotate(angleDeg);
    return turn.map(leaf);
}

void wand(QPainter &p, const Tint &t, qreal pen)
{
    QPainterPath staff;
    staff.moveTo(-5, -46);
    staff.cubicTo(-3, -50, 3, -50, 5, -46);
    staff.lineTo(6.5, 48);
    staff.cubicTo(3, 51, -3, 51, -6.5, 48);
    staff.closeSubpath();
    // Living wood, warmed towards the suit's red; on a coloured ground it turns gold.
    const QColor bark = t.main == tone::goldLight
                            ? tone::gold
                            : QColor::fromRgbF((tone::wood.redF() * 3 + t.deep.redF()) / 4,
                                               (tone::wood.greenF() * 3 + t.deep.greenF()) / 4,
                                               (tone::wood.blueF() * 3 + t.deep.blueF()) / 4);
    shape(p, staff, across(-6.5, 6.5, bark.lighter(135), bark.darker(135)), pen);
    p.setPen(outline(pen * 0.8));
    for (const qreal y : {-22.0, 8.0, 32.0})
        p.drawArc(QRectF(-6, y - 2, 12, 4), 180 * 16, 180 * 16);
    const QLinearGradient green = across(-20, 20, tone::leaf.lighter(130), tone::leaf.darker(120));
    shape(p, leafPath(QPointF(-5, -30), 18, -140), green, pen * 0.8);
    shape(p, leafPath(QPointF(5, -10), 17, -40), green, pen * 0.8);
    shape(p, leafPath(QPointF(-6, 20), 15, -150), green, pen * 0.8);
    shape(p, leafPath(QPointF(4, -44), 12, -70), green, pen * 0.8);
}

} // namespace

void drawSuitSymbol(QPainter &p, Suit suit, QPointF centre, qreal height, bool onColour)
{
    p.save();
    p.translate(centre);
    const qreal k = height / 100.0;
    p.scale(k, k);
    // Outlines stay about one unit wide whatever the size, thinner only on tiny symbols.
    const qreal pen = qBound(0.45, height / 40.0, 1.1) / k;
    const Tint t = tintFor(suit, onColour);
    // There is no default, so an unlisted suit draws nothing.
    switch (suit) {
    case Suit::Cups:
        cup(p, t, pen);
        break;
    case Suit::Pentacles:
        pentacle(p, t, pen);
        break;
    case Suit::Swords:
        sword(p, t, pen);
        break;
    case Suit::Wands:
        wand(p, t, pen);
        break;
    }
    p.restore();
}

void drawCrown(QPainter &p, QPointF centre, qreal width, const QColor &jewel)
{
    p.save();
    p.translate(centre);
    const qreal k = width / 100.0;
    p.scale(k, k);
    // The outline stays 1 card unit wide at any crown width.
    const qreal pen = 1.0 / k;
    const QLinearGradient metal = across(-48, 48, tone::goldLight, tone::goldDeep);
    QPainterPath crown;
    crown.moveTo(-44, 12);
    crown.lineTo(-50, -26);
    crown.lineTo(-24, -4);
    crown.lineTo(0, -36);
    crown.lineTo(24, -4);
    crown.lineTo(50, -26);
    crown.lineTo(44, 12);
    crown.closeSubpath();
    shape(p, crown, metal, pen);
    for (const QPointF &tip : {QPointF(-50, -28), QPointF(0, -39), QPointF(50, -28)})
        shape(p, ellipsePath(tip, 5, 5), tone::goldLight, pen);
    QPainterPath band;
    band.addRoundedRect(QRectF(-46, 10, 92, 16), 3, 3);
    shape(p, band, metal, pen);
    for (const qreal x : {-28.0, 0.0, 28.0})
        shape(p, ellipsePath(QPointF(x, 18), x == 0 ? 6 : 4.5, x == 0 ? 6 : 4.5), jewel, pen);
    shape(p, ellipsePath(QPointF(0, -12), 5, 7), jewel, pen);
    p.restore();
}

void drawInfinity(QPainter &p, QPointF centre, qreal width)
{
    QPainterPath loop;
    const qreal a = width / 2;
    // The lemniscate of Bernoulli, with half-width a and a height of about ±0.35a. Point 96
    // returns to point 0, so the loop closes.
    for (int i = 0; i <= 96; ++i) {
        const qreal s = 2 * M_PI * i / 96;
        const qreal d = 1 + qSin(s) * qSin(s);
        const QPointF pt = centre + QPointF(a * qCos(s) / d, a * qSin(s) * qCos(s) / d);
        if (i == 0)
            loop.moveTo(pt);
        else
            loop.lineTo(pt);
    }
    p.setBrush(Qt::NoBrush);
    // An ink stroke 2 units wider than the gold one leaves a 1-unit ink edge on each side.
    p.setPen(outline(width * 0.11 + 2));
    p.drawPath(loop);
    p.setPen(outline(width * 0.11, tone::goldLight));
    p.drawPath(loop);
}

void drawCloud(QPainter &p, QPointF centre, qreal width)
{
    const qreal u = width / 10;
    QPainterPath puff;
    puff.setFillRule(Qt::WindingFill);
    puff.addEllipse(centre + QPointF(-2.6 * u, 0.6 * u), 2.4 * u, 1.8 * u);
    puff.addEllipse(centre + QPointF(-0.4 * u, -0.6 * u), 2.6 * u, 2.4 * u);
    puff.addEllipse(centre + QPointF(2.4 * u, 0.2 * u), 2.4 * u, 2.0 * u);
    // The rectangle fills the flat underside between the puffs. Winding fill plus simplified()
    // gives one merged outline instead of overlapping ellipse edges.
    puff.addRect(QRectF(centre + QPointF(-2.6 * u, 0.2 * u), centre + QPointF(2.6 * u, 2.4 * u)));
    p.setPen(outline(0.8, QColor(0x8a, 0x95, 0xb0)));
    p.setBrush(vertical(centre.y() - 3 * u, centre.y() + 2.4 * u, tone::white, QColor(0xd6, 0xdd, 0xea)));
    p.drawPath(puff.simplified());
}

void drawSun(QPainter &p, QPointF centre, qreal radius, bool face)
{
    p.setPen(Qt::NoPen);
    p.setBrush(glow(centre, radius * 2.2, QColor(255, 250, 210, 200)));
    p.drawEllipse(centre, radius * 2.2, radius * 2.2);
    const int rays = 16;
    for (int i = 0; i < rays; ++i) {
        // The half-step offset keeps rays off the axes. Ray bases at 0.9 radius are hidden by the
        // disc drawn afterwards.
        const qreal a = 2 * M_PI * (i + 0.5) / rays;
        const qreal len = radius * (i % 2 == 0 ? 1.75 : 1.45);
        const qreal half = M_PI / rays * 0.55;
        shape(p,
              polygonPath({centre + QPointF(radius * 0.9 * qCos(a - half), radius * 0.9 * qSin(a - half)),
                           centre + QPointF(len * qCos(a), len * qSin(a)),
                           centre + QPointF(radius * 0.9 * qCos(a + half), radius * 0.9 * qSin(a + half))}),
              i % 2 == 0 ? tone::gold : tone::goldLight, radius > 20 ? 0.9 : 0.6);
    }
    QRadialGradient disc(centre - QPointF(radius * 0.3, radius * 0.3), radius * 1.3);
    disc.setColorAt(0, QColor(0xff, 0xf4, 0xb0));
    disc.setColorAt(1, QColor(0xf0, 0xa8, 0x2a));
    shape(p, ellipsePath(centre, radius, radius), disc, radius > 20 ? 1.1 : 0.7);
    if (!face)
        return;
    const qreal r = radius;
    p.setPen(outline(r * 0.06, tone::goldDeep.darker(130)));
    p.setBrush(Qt::NoBrush);
    // The arc runs from 200° through 270° to 340°, the lower part, so it reads as a smile.
    p.drawArc(QRectF(centre.x() - r * 0.45, centre.y() - r * 0.05, r * 0.9, r * 0.6), 200 * 16, 140 * 16);
    p.setPen(Qt::NoPen);
    p.setBrush(tone::goldDeep.darker(140));
    p.drawEllipse(centre + QPointF(-r * 0.33, -r * 0.2), r * 0.09, r * 0.12);
    p.drawEllipse(centre + QPointF(r * 0.33, -r * 0.2), r * 0.09, r * 0.12);
    p.setBrush(QColor(240, 110, 60, 90));
    p.drawEllipse(centre + QPointF(-r * 0.5, r * 0.15), r * 0.14, r * 0.1);
    p.drawEllipse(centre + QPointF(r * 0.5, r * 0.15), r * 0.14, r * 0.1);
}

void drawFigure(QPainter &p, QPointF feet, qreal height, const QColor &robe, bool longRobe)
{
    const qreal h = height;
    const qreal top = feet.y() - h;
    const qreal x = feet.x();
    QPainterPath body;
    body.moveTo(x - 0.13 * h, top + 0.24 * h);
    body.cubicTo(x - 0.16 * h, top + 0.5 * h, x - (longRobe ? 0.2 : 0.14) * h, top + 0.8 * h,
                 x - (longRobe ? 0.2 : 0.12) * h, feet.y() - (longRobe ? 0 : 0.25 * h));
    body.lineTo(x + (longRobe ? 0.2 : 0.12) * h, feet.y() - (longRobe ? 0 : 0.25 * h));
    body.cubicTo(x + (longRobe ? 0.2 : 0.14) * h, top + 0.8 * h, x + 0.16 * h, top + 0.5 * h, x + 0.13 * h,
                 top + 0.24 * h);
    body.cubicTo(x + 0.06 * h, top + 0.2 * h, x - 0.06 * h, top + 0.2 * h, x - 0.13 * h, top + 0.24 * h);
    if (!longRobe) {
        QPainterPath legs;
        // The legs are 0.27h tall and drawn before the body, so the short robe's hem overlaps
        // their tops by 0.02h.
        legs.addRect(QRectF(x - 0.09 * h, feet.y() - 0.27 * h, 0.07 * h, 0.27 * h));
        legs.addRect(QRectF(x + 0.02 * h, feet.y() - 0.27 * h, 0.07 * h, 0.27 * h));
        shape(p, legs, tone::skin.darker(115), 0.9);
    }
    shape(p, body, vertical(top, feet.y(), robe.lighter(120), robe.darker(120)), 0.9);
    // The head is centred 0.11h below the top, its 0.105h radius reaching nearly to the shoulders
    // at 0.24h.
    shape(p, ellipsePath(QPointF(x, top + 0.11 * h), 0.09 * h, 0.105 * h), tone::skin, 0.9);
}

} // namespace cardgen
