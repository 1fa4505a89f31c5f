/*
 * Paints the pictures for major arcana 0 to 4 with a QPainter, in a card space whose shapes run
 * from about x -57 to 57 and y -90 to 90, with y growing downward. paintArcana0to4 picks one
 * painter per arcanum. Each painter starts with sky() and then draws from back to front, so each
 * later shape covers the earlier ones. grain and ramHead are helpers for the empress's wheat and
 * the emperor's throne. All colours and drawing helpers come from Art.h.
 */
#include "tools/cardgen/Art.h"

#include <QtMath>

namespace cardgen {

namespace {

using augurix::Suit;

// Builds one wheat seed as a 1.6 by 3.0 ellipse at the origin. Because the rotation is added after
// the translation, the transform turns the seed about its own centre first and then moves it. For
// example, with side 1 and stalk (10, 50), the seed is tilted 30 degrees and centred at (11.6,
// 50). With side -1 it tilts the other way on the stalk's left, so a pair of calls makes a
// mirrored ear.
QPainterPath grain(QPointF stalk, qreal side)
{
    QTransform t;
    t.translate(stalk.x() + side * 1.6, stalk.y());
    t.rotate(side * 30);
    QPainterPath seed;
    seed.addEllipse(QPointF(0, 0), 1.6, 3.0);
    return t.map(seed);
}

void ramHead(QPainter &p, QPointF c, qreal r)
{
    // Each horn is a shrinking spiral made of 25 points. The angle starts at -π/2, which points up
    // because y grows downward, and turns side × 1.7π, so the two horns curl in opposite
    // directions. The radius falls from 0.75r to 0.30r, so the curl tightens. With r 11 it goes
    // from 8.25 to 3.3.
    for (const qreal side : {-1.0, 1.0}) {
        QPainterPath horn;
        for (int i = 0; i <= 24; ++i) {
            const qreal t = i / 24.0;
            const qreal a = -M_PI / 2 + side * t * 1.7 * M_PI;
            const qreal rad = r * (0.75 - 0.45 * t);
            const QPointF pt = c + QPointF(side * r * 0.55, -r * 0.1) + QPointF(rad * qCos(a), rad * qSin(a));
            if (i == 0)
                horn.moveTo(pt);
            else
                horn.lineTo(pt);
        }
        // The path is open, so the brush is cleared before stroking. The first pen is 1.6 wider
        // than the cream one laid over it, which leaves a 0.8-wide rim of the first pen along each
        // edge of the horn.
        p.setBrush(Qt::NoBrush);
        p.setPen(outline(r * 0.32 + 1.6));
        p.drawPath(horn);
        p.setPen(outline(r * 0.32, QColor(0xe6, 0xd2, 0xa0)));
        p.drawPath(horn);
    }
    // The face is three cubic segments: a brow arching up to -0.8r, the right cheek down to a chin
    // at 0.95r, and the left cheek back to the starting point. This closes the outline.
    QPainterPath face;
    face.moveTo(c + QPointF(-r * 0.5, -r * 0.6));
    face.cubicTo(c + QPointF(-r * 0.2, -r * 0.8), c + QPointF(r * 0.2, -r * 0.8),
                 c + QPointF(r * 0.5, -r * 0.6));
    face.cubicTo(c + QPointF(r * 0.45, r * 0.2), c + QPointF(r * 0.25, r * 0.9), c + QPointF(0, r * 0.95));
    face.cubicTo(c + QPointF(-r * 0.25, r * 0.9), c + QPointF(-r * 0.45, r * 0.2),
                 c + QPointF(-r * 0.5, -r * 0.6));
    shape(p, face, vertical(c.y() - r, c.y() + r, QColor(0xd8, 0xcc, 0xb8), QColor(0x9a, 0x8a, 0x78)), 1.0);
    // The eye radius is r × 0.08 + 0.5, so the eyes stay visible on small heads. With r 11 it is
    // 1.38; with r 19 it is 2.02.
    p.setPen(Qt::NoPen);
    p.setBrush(tone::ink);
    p.drawEllipse(c + QPointF(-r * 0.22, -r * 0.15), r * 0.08 + 0.5, r * 0.08 + 0.5);
    p.drawEllipse(c + QPointF(r * 0.22, -r * 0.15), r * 0.08 + 0.5, r * 0.08 + 0.5);
}

// The two polygons overlap. The cliff is drawn second, so it stands in front of the distant peaks,
// and the figure at (-26, 12) is drawn over both.
void fool(QPainter &p)
{
    sky(p, QColor(0xf6, 0xd2, 0x5c), QColor(0xfb, 0xef, 0xc8));
    drawSun(p, QPointF(36, -68), 10, false);
    shape(p, polygonPath({{-10, 90}, {-10, 40}, {10, 22}, {26, 34}, {40, 16}, {57, 30}, {57, 90}}),
          vertical(16, 90, QColor(0xc4, 0xd0, 0xe6), QColor(0x8a, 0x9a, 0xbe)), 0.8);
    shape(p, polygonPath({{-57, 90}, {-57, 16}, {-30, 8}, {-6, 14}, {6, 26}, {2, 46}, {10, 62}, {4, 90}}),
          vertical(8, 90, QColor(0xb0, 0x8a, 0x5c), QColor(0x6e, 0x52, 0x36)), 1.0);
    drawFigure(p, QPointF(-26, 12), 58, QColor(0x3c, 0x6a, 0xb2), false);
    // The bindle over his shoulder, the thing everybody remembers.
    p.setPen(outline(3.4));
    p.drawLine(QPointF(-36, -22), QPointF(0, -52));
    p.setPen(outline(2.0, tone::wood.lighter(130)));
    p.drawLine(QPointF(-36, -22), QPointF(0, -52));
    shape(p, ellipsePath(QPointF(2, -44), 11, 9), vertical(-53, -35, tone::red.lighter(125), tone::red), 1.0);
    shape(p, polygonPath({{-3, -51}, {4, -60}, {6, -52}}), tone::red, 0.8);
    // The gold dots are drawn with no pen after the bundle and its knot, so they sit on top of the
    // cloth.
    p.setPen(Qt::NoPen);
    p.setBrush(tone::goldLight);
    for (const QPointF &dot : {QPointF(-2, -44), QPointF(5, -40), QPointF(6, -48), QPointF(0, -38)})
        p.drawEllipse(dot, 1.3, 1.3);
    shape(p, starPath(QPointF(-42, -2), 5, 5, 2.6), tone::white, 0.7);
}

void magician(QPainter &p)
{
    sky(p, QColor(0xf2, 0xb8, 0x42), QColor(0xfa, 0xe6, 0xa6));
    drawInfinity(p, QPointF(0, -68), 46);
    // The glow disc goes down before the rod. The rod's 62-unit length runs from y -48 to 14, and
    // the two knobs at y -49 and 15 cap its ends.
    p.setPen(Qt::NoPen);
    p.setBrush(glow(QPointF(0, -46), 24, QColor(255, 255, 230, 230)));
    p.drawEllipse(QPointF(0, -46), 24, 24);
    QPainterPath rod;
    rod.addRoundedRect(QRectF(-3, -48, 6, 62), 3, 3);
    shape(p, rod, tone::white, 1.0);
    shape(p, ellipsePath(QPointF(0, -49), 4.5, 4.5), tone::white, 1.0);
    shape(p, ellipsePath(QPointF(0, 15), 4.5, 4.5), tone::white, 1.0);
    shape(p, polygonPath({{-54, 24}, {54, 24}, {50, 32}, {-50, 32}}), QColor(0xa8, 0x6c, 0x3a), 1.0);
    shape(p, polygonPath({{-50, 32}, {50, 32}, {50, 90}, {-50, 90}}),
          vertical(32, 90, QColor(0x8a, 0x52, 0x2c), QColor(0x5c, 0x34, 0x1c)), 1.0);
    drawSuitSymbol(p, Suit::Cups, QPointF(-40, 13), 22);
    drawSuitSymbol(p, Suit::Pentacles, QPointF(-19, 16), 16);
    drawSuitSymbol(p, Suit::Swords, QPointF(20, 9), 30);
    drawSuitSymbol(p, Suit::Wands, QPointF(40, 9), 30);
    // Five roses at x -40, -20, 0, 20 and 40. i % 2 alternates them between y 62 and 72, so they
    // zigzag across the table front.
    for (int i = 0; i < 5; ++i) {
        const QPointF rose(-40 + i * 20, 62 + (i % 2) * 10);
        shape(p, starPath(rose, 5, 6, 3.5), tone::red, 0.7);
        shape(p, ellipsePath(rose, 2, 2), tone::goldLight, 0.5);
    }
}

void highPriestess(QPainter &p)
{
    sky(p, QColor(0x1c, 0x31, 0x66), QColor(0x35, 0x58, 0x98));
    QPainterPath veil;
    veil.addRect(QRectF(-32, -60, 64, 128));
    shape(p, veil, vertical(-60, 68, QColor(0x8c, 0x2e, 0x4c), QColor(0x5e, 0x1c, 0x34)), 0.8);
    // A 5 × 3 grid of fruit on the veil. Odd rows shift 10 to the right: row 0 sits at x -25, -5,
    // 15 and row 1 at -15, 5, 25. Rows step 22 down from y -46 to 42.
    for (int row = 0; row < 5; ++row) {
        for (int col = 0; col < 3; ++col) {
            const QPointF fruit(-20 + col * 20 + (row % 2) * 10 - 5, -46 + row * 22);
            shape(p, ellipsePath(fruit, 4.2, 4.2), QColor(0xd8, 0x4a, 0x38), 0.6);
            shape(p, polygonPath({fruit + QPointF(-2, -4), fruit + QPointF(0, -7), fruit + QPointF(2, -4)}),
                  QColor(0xd8, 0x4a, 0x38), 0.5);
        }
    }
    const QFont letter = deckFont(true, 12, true);
    // Two pillars at x ±42: a dark one lettered B on the left and a light one lettered J on the
    // right. Each pillar's gradient runs across its 18-unit width, which gives it a rounded look.
    // The letter is inked in the opposite tone so it shows.
    for (const qreal side : {-1.0, 1.0}) {
        const qreal x = side * 42;
        const QColor body = side < 0 ? QColor(0x26, 0x24, 0x2e) : QColor(0xf0, 0xec, 0xe2);
        QLinearGradient shade(x - 9, 0, x + 9, 0);
        shade.setColorAt(0, body.lighter(140));
        shade.setColorAt(1, body.darker(120));
        shape(p, polygonPath({{x - 9, -60}, {x + 9, -60}, {x + 9, 68}, {x - 9, 68}}), shade, 1.0);
        shape(p, ellipsePath(QPointF(x, -66), 13, 7), body, 1.0);
        shape(p, polygonPath({{x - 13, 68}, {x + 13, 68}, {x + 15, 90}, {x - 15, 90}}), body, 1.0);
        p.setFont(letter);
        p.setPen(side < 0 ? tone::white : tone::ink);
        p.drawText(QRectF(x - 9, -44, 18, 16), Qt::AlignCenter,
                   side < 0 ? QStringLiteral("B") : QStringLiteral("J"));
    }
    // The crescent at her feet, horns up.
    QPainterPath crescent =
        ellipsePath(QPointF(0, 62), 22, 22).subtracted(ellipsePath(QPointF(0, 52), 22, 20));
    // The glow is painted before the crescent, so it sits behind it. Subtracting a circle raised
    // by 10 leaves only the lower rim of the first circle, which forms the horns-up crescent.
    p.setPen(Qt::NoPen);
    p.setBrush(glow(QPointF(0, 70), 30, QColor(255, 255, 255, 120)));
    p.drawEllipse(QPointF(0, 70), 30, 30);
    shape(p, crescent, vertical(60, 84, tone::white, tone::silver), 1.0);
    shape(p, ellipsePath(QPointF(0, -74), 6, 6), tone::white, 0.8);
    // The crown's side moons are discs at x ±11 with a disc shifted 3 further outward taken away,
    // so each one opens away from the central disc.
    for (const qreal side : {-1.0, 1.0})
        shape(
            p,
            ellipsePath(QPointF(side * 11, -74), 6, 6).subtracted(ellipsePath(QPointF(side * 14, -74), 5, 5)),
            tone::white, 0.7);
}

void empress(QPainter &p)
{
    sky(p, QColor(0x8c, 0xc0, 0x6a), QColor(0xf0, 0xd4, 0x7c));
    // Twelve stars spaced evenly along an arc from -160° to -20° (-160 + 11 × 140/11). The arc has
    // radius 46 around (0, -18), so they curve over the heart.
    for (int i = 0; i < 12; ++i) {
        const qreal a = qDegreesToRadians(-160.0 + i * 140.0 / 11);
        shape(p, starPath(QPointF(46 * qCos(a), -18 + 46 * qSin(a)), 5, 4.6, 2), tone::white, 0.6);
    }
    QPainterPath heart;
    heart.moveTo(0, 34);
    heart.cubicTo(-48, 6, -38, -42, 0, -22);
    heart.cubicTo(38, -42, 48, 6, 0, 34);
    // The heart is stroked with the thick gold pen before it is filled. The fill then covers the
    // inner half of the stroke, so only the outer gold shows around it.
    p.setPen(outline(4.5, tone::gold));
    p.setBrush(Qt::NoBrush);
    p.drawPath(heart);
    shape(p, heart, vertical(-34, 34, QColor(0xf2, 0x8a, 0x96), QColor(0xc2, 0x3a, 0x52)), 1.0);
    // Venus, the mirror and the cross.
    for (const auto &[w, c] : {std::pair{5.5, tone::ink}, std::pair{3.6, tone::white}}) {
        p.setPen(outline(w, c));
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(QPointF(0, -10), 9, 9);
        p.drawLine(QPointF(0, -1), QPointF(0, 20));
        p.drawLine(QPointF(-7, 11), QPointF(7, 11));
    }
    // Eleven stalks step 10.4 from x -52 to 52. i % 3 sets their tops to y 50, 54 or 58 so they do
    // not form a flat edge. Each stalk carries four mirrored pairs of grains, 4 apart.
    for (int i = 0; i < 11; ++i) {
        const qreal x = -52 + i * 10.4;
        const qreal top = 50 + (i % 3) * 4;
        p.setPen(outline(1.4, tone::goldDeep));
        p.drawLine(QPointF(x, 90), QPointF(x + 2, top));
        for (int k = 0; k < 4; ++k) {
            const qreal y = top + 2 + k * 4;
            for (const qreal side : {-1.0, 1.0})
                shape(p, grain(QPointF(x + 2, y), side), tone::gold, 0.5);
        }
    }
}

void emperor(QPainter &p)
{
    sky(p, QColor(0xd6, 0x4e, 0x26), QColor(0xf2, 0xae, 0x62));
    shape(p, polygonPath({{-57, 60}, {-34, 30}, {-18, 44}, {6, 22}, {30, 42}, {57, 26}, {57, 90}, {-57, 90}}),
          QColor(0xa8, 0x5a, 0x36), 0.8);
    // One gradient spans y -60 to 90 for all three throne blocks, so the shading runs on without a
    // break from back, to seat, to base.
    const QLinearGradient stone = vertical(-60, 90, QColor(0xc8, 0xc4, 0xc0), QColor(0x86, 0x82, 0x84));
    shape(p, polygonPath({{-36, -56}, {36, -56}, {36, 40}, {-36, 40}}), stone, 1.0);
    shape(p, polygonPath({{-46, 34}, {46, 34}, {46, 56}, {-46, 56}}), stone, 1.0);
    shape(p, polygonPath({{-40, 56}, {40, 56}, {40, 92}, {-40, 92}}), stone, 1.0);
    // The ram heads are drawn after the throne blocks so they lie over them: two small ones (r 11)
    // at the upper corners and a larger one (r 19) in the centre.
    ramHead(p, QPointF(-36, -58), 11);
    ramHead(p, QPointF(36, -58), 11);
    ramHead(p, QPointF(0, -24), 19);
    // The gradient centre (-4, 14) sits up and left of the orb's centre (0, 20), which puts the
    // highlight off to one side.
    QRadialGradient gold(QPointF(-4, 14), 16);
    gold.setColorAt(0, tone::goldLight);
    gold.setColorAt(1, tone::goldDeep);
    shape(p, ellipsePath(QPointF(0, 20), 12, 12), gold, 1.0);
    p.setPen(outline(1.0));
    p.drawLine(QPointF(-12, 20), QPointF(12, 20));
    QPainterPath cross;
    cross.addRect(QRectF(-2, -2, 4, 12));
    cross.addRect(QRectF(-6, 1, 12, 4));
    // simplified() merges the two overlapping bars into one outline, so no inner edge is drawn
    // where they cross.
    shape(p, cross.simplified(), tone::gold, 0.9);
}

} // namespace

void paintArcana0to4(QPainter &p, int arcanum)
{
    // Arcana 0 to 3 each have their own case. 4, and any other value, falls to emperor.
    switch (arcanum) {
    case 0:
        return fool(p);
    case 1:
        return magician(p);
    case 2:
        return highPriestess(p);
    case 3:
        return empress(p);
    default:
        return emperor(p);
    }
}

} // namespace cardgen
