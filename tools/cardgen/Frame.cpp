/*
 * Draws one complete card face as an image and supplies the small drawing helpers that the other
 * painters share. renderCard scales the painter so all drawing is in card units, paints the
 * parchment border, then clips to the arched picture window and moves the origin to its centre
 * before calling the minor painter or one of four major-arcana painters, chosen by arcanum range.
 * After restoring the painter it strokes the window edge in three layers and lays the medallion
 * and name plate on top. The helpers set pen and brush on the painter without saving them, so
 * whatever a helper leaves set stays in force for the next drawing call.
 */
#include "tools/cardgen/Art.h"

#include <QFontMetricsF>
#include <QtMath>

namespace cardgen {

using augurix::CardFace;
using augurix::Rank;

QColor suitColour(augurix::Suit suit)
{
    // The switch has no default, so a value outside the four named suits falls through to the ink
    // colour below.
    switch (suit) {
    case augurix::Suit::Cups:
        return QColor(0x2c, 0x5f, 0xa8);
    case augurix::Suit::Pentacles:
        return QColor(0x3a, 0x7d, 0x3c);
    case augurix::Suit::Swords:
        return QColor(0x6a, 0x4f, 0x98);
    case augurix::Suit::Wands:
        return QColor(0xb5, 0x46, 0x26);
    }
    return tone::ink;
}

QPen outline(qreal width, const QColor &colour)
{
    // A zero or negative width gives no pen, which is how shape() fills a path without any outline
    // when pen is 0.
    if (width <= 0)
        return Qt::NoPen;
    return QPen(colour, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
}

void shape(QPainter &p, const QPainterPath &path, const QBrush &fill, qreal pen)
{
    // The outline is always ink-coloured; pen and brush stay set on the painter afterwards.
    p.setPen(outline(pen));
    p.setBrush(fill);
    p.drawPath(path);
}

QPainterPath starPath(QPointF centre, int points, qreal outer, qreal inner, qreal turnDeg)
{
    QPainterPath path;
    // Builds 2 × points vertices that alternate between the outer and inner radius, each
    // 180/points degrees apart. For example, 5 points gives 10 vertices 36° apart.
    for (int i = 0; i < points * 2; ++i) {
        const qreal r = (i % 2 == 0) ? outer : inner;
        // The default turn of -90° puts the first outer tip straight up, because y grows downward.
        const qreal a = qDegreesToRadians(turnDeg + 180.0 * i / points);
        const QPointF pt = centre + QPointF(r * qCos(a), r * qSin(a));
        if (i == 0)
            path.moveTo(pt);
        else
            path.lineTo(pt);
    }
    path.closeSubpath();
    return path;
}

QPainterPath ellipsePath(QPointF centre, qreal rx, qreal ry)
{
    QPainterPath path;
    path.addEllipse(centre, rx, ry);
    return path;
}

QLinearGradient vertical(qreal y0, qreal y1, const QColor &top, const QColor &bottom)
{
    QLinearGradient g(0, y0, 0, y1);
    g.setColorAt(0, top);
    g.setColorAt(1, bottom);
    return g;
}

QRadialGradient glow(QPointF centre, qreal radius, const QColor &core)
{
    QRadialGradient g(centre, radius);
    QColor edge = core;
    // The edge is the core colour at zero alpha, so the glow fades to transparent rather than to
    // black.
    edge.setAlpha(0);
    g.setColorAt(0, core);
    g.setColorAt(1, edge);
    return g;
}

void sky(QPainter &p, const QColor &top, const QColor &bottom)
{
    // Fills kScene, so it only covers the window when the origin has already been moved to the
    // window's centre.
    p.fillRect(kScene, vertical(kScene.top(), kScene.bottom(), top, bottom));
}

void sparkle(QPainter &p, QPointF centre, qreal radius, const QColor &colour)
{
    p.setPen(Qt::NoPen);
    p.setBrush(colour);
    p.drawPath(starPath(centre, 4, radius, radius * 0.28));
}

QString romanNumeral(int value)
{
    if (value == 0)
        return QStringLiteral("0");
    // Greedy subtraction from the largest step down: 14 takes X, then IV, giving XIV; 21 gives
    // XXI. A negative value yields an empty string.
    static const std::array<std::pair<int, const char *>, 5> steps = {
        {{10, "X"}, {9, "IX"}, {5, "V"}, {4, "IV"}, {1, "I"}}};
    QString out;
    for (const auto &[amount, letters] : steps) {
        while (value >= amount) {
            out += QLatin1String(letters);
            value -= amount;
        }
    }
    return out;
}

QPainterPath polygonPath(std::initializer_list<QPointF> points)
{
    QPainterPath path;
    for (const QPointF &pt : points) {
        // The first point starts the subpath and every later one extends it. An empty list gives
        // an empty path.
        if (path.elementCount() == 0)
            path.moveTo(pt);
        else
            path.lineTo(pt);
    }
    path.closeSubpath();
    return path;
}

// Pixel sizes, not points: a point size would follow the image's resolution and the
// @2x picture would get its lettering doubled twice.
QFont deckFont(bool serif, int pixels, bool bold)
{
    QFont f(serif ? QStringLiteral("DejaVu Serif") : QStringLiteral("DejaVu Sans"));
    f.setPixelSize(pixels);
    f.setBold(bold);
    f.setHintingPreference(QFont::PreferVerticalHinting);
    f.setStyleStrategy(QFont::PreferAntialias);
    return f;
}

namespace {

void paintBorder(QPainter &p)
{
    // Fills the whole card dark; the parchment panel later covers all but a 6-unit band.
    p.fillRect(QRectF(0, 0, kCardWidth, kCardHeight), tone::night);
    // A fine lattice on the dark band, so the edge reads as printed rather than flat.
    p.setPen(QPen(QColor(0x35, 0x30, 0x5c), 0.6));
    // Starting x at minus the card height makes the diagonals that begin left of the card still
    // sweep across it. The lines run 4 units apart in both directions.
    for (qreal x = -kCardHeight; x < kCardWidth; x += 4) {
        p.drawLine(QPointF(x, 0), QPointF(x + kCardHeight, kCardHeight));
        p.drawLine(QPointF(x, kCardHeight), QPointF(x + kCardHeight, 0));
    }
    p.setPen(QPen(tone::gold, 1.0));
    p.setBrush(Qt::NoBrush);
    // With a 1-unit pen centred on 3.5, the stroke spans exactly 3 to 4, so it covers whole pixels
    // at 1x.
    p.drawRect(QRectF(3.5, 3.5, kCardWidth - 7, kCardHeight - 7));

    const QRectF panel(6, 6, kCardWidth - 12, kCardHeight - 12);
    QLinearGradient paper(panel.topLeft(), panel.bottomRight());
    paper.setColorAt(0, tone::parchment);
    paper.setColorAt(1, tone::parchmentDeep);
    p.fillRect(panel, paper);
    p.setPen(outline(0.7, tone::goldDeep));
    p.drawRect(panel.adjusted(2.5, 2.5, -2.5, -2.5));
    // The corners at 8.5 are the panel's 6 plus the rule's 2.5 inset, so each sparkle sits on a
    // corner of the inner rule.
    for (const QPointF &corner :
         {QPointF(8.5, 8.5), QPointF(kCardWidth - 8.5, 8.5), QPointF(8.5, kCardHeight - 8.5),
          QPointF(kCardWidth - 8.5, kCardHeight - 8.5)})
        sparkle(p, corner, 4.2, tone::goldDeep);
}

QPainterPath windowPath()
{
    const QRectF w = kWindow;
    const qreal shoulder = 16;
    QPainterPath path;
    path.moveTo(w.left(), w.bottom());
    path.lineTo(w.left(), w.top() + shoulder);
    // Both control points sit 2 units above the window top and the shoulders 16 below it. At the
    // midpoint this gives 0.25·(top+16) + 0.75·(top−2) = top+2.5, so the arch peaks at 26.5,
    // inside kWindow. The corners above the shoulders stay outside the clip.
    path.cubicTo(w.left(), w.top() - 2, w.right(), w.top() - 2, w.right(), w.top() + shoulder);
    path.lineTo(w.right(), w.bottom());
    path.closeSubpath();
    return path;
}

void paintMedallion(QPainter &p, const CardFace &face)
{
    // The medallion box spans y 12.5 to 29.5, so it overlaps the arch's peak at 26.5.
    const QPointF centre(kCardWidth / 2, 21);
    // Pip cards carry their count; aces and court cards show their suit instead.
    const bool pips = !face.major && static_cast<int>(face.rank) <= static_cast<int>(Rank::Ten);
    QString text;
    if (face.major)
        text = romanNumeral(face.arcanum);
    else if (pips)
        text = QString::number(static_cast<int>(face.rank) + 2);
    const QFont font = deckFont(true, 11, true);
    // With no text the width counts as 10, so half is max(13, 13) = 13. A 30-unit label gives half
    // = 23, a box 46 wide.
    const qreal textWidth = text.isEmpty() ? 10 : QFontMetricsF(font).horizontalAdvance(text);
    const qreal half = qMax(13.0, textWidth / 2 + 8);
    const QRectF box(centre.x() - half, centre.y() - 8.5, half * 2, 17);

    const QColor fill = face.major ? tone::night : suitColour(face.suit);
    p.setPen(outline(1.0, tone::goldDeep));
    p.setBrush(fill);
    // A corner radius of half the 17-unit height makes both ends full semicircles.
    p.drawRoundedRect(box, 8.5, 8.5);
    p.setPen(QPen(tone::gold, 0.7));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(box.adjusted(2, 2, -2, -2), 6.5, 6.5);
    if (text.isEmpty()) {
        // onColour is set because the box is filled with the suit's own colour.
        drawSuitSymbol(p, face.suit, centre, 12, true);
        return;
    }
    p.setFont(font);
    p.setPen(face.major ? tone::goldLight : tone::white);
    p.drawText(box.translated(0, 0.5), Qt::AlignCenter, text);
}

// The name sits on a ribbon; long names drop to a smaller size, then to two lines.
void paintNamePlate(QPainter &p, const QString &name)
{
    // The ribbon runs from 209 to 238, below the window's bottom edge at 204.
    const qreal top = 209, bottom = 238, left = 10, right = kCardWidth - 10;
    const qreal mid = (top + bottom) / 2;
    QPainterPath ribbon;
    ribbon.moveTo(left, top);
    ribbon.lineTo(right, top);
    // Both ends are notched 5 units inward at mid-height.
    ribbon.lineTo(right - 5, mid);
    ribbon.lineTo(right, bottom);
    ribbon.lineTo(left, bottom);
    ribbon.lineTo(left + 5, mid);
    ribbon.closeSubpath();
    shape(p, ribbon, tone::white, 1.0);

    // Leaves 106 units for text: 122 between the ends, minus 8 on each side for the notches.
    const qreal room = right - left - 16;
    // Tries 12 px, then 11 px. The first size at which the name fits on one line is drawn with the
    // two gold rules and ends the function.
    for (int size = 12; size >= 11; --size) {
        const QFont font = deckFont(true, size, true);
        if (QFontMetricsF(font).horizontalAdvance(name) <= room) {
            p.setPen(QPen(tone::gold, 0.7));
            p.drawLine(QPointF(left + 8, top + 2.5), QPointF(right - 8, top + 2.5));
            p.drawLine(QPointF(left + 8, bottom - 2.5), QPointF(right - 8, bottom - 2.5));
            p.setPen(tone::ink);
            p.setFont(font);
            p.drawText(QRectF(left, top + 0.5, right - left, bottom - top), Qt::AlignCenter, name);
            return;
        }
    }
    // Break at the space that best balances the two lines.
    int best = -1;
    qreal bestWidth = 1e9;
    const QFont font = deckFont(true, 11, true);
    const QFontMetricsF metrics(font);
    for (int i = 0; i < name.size(); ++i) {
        if (name.at(i) != QLatin1Char(' '))
            continue;
        // Chooses the space whose longer half is shortest, so the two lines come out as even as
        // possible.
        const qreal wide =
            qMax(metrics.horizontalAdvance(name.left(i)), metrics.horizontalAdvance(name.mid(i + 1)));
        if (wide < bestWidth) {
            bestWidth = wide;
            best = i;
        }
    }
    p.setFont(font);
    p.setPen(tone::ink);
    // Each half is 29/2 − 1.5 = 13 units tall: the upper spans 211.5–224.5 and the lower
    // 222.5–235.5.
    const QRectF upper(left, top + 2.5, right - left, (bottom - top) / 2 - 1.5);
    const QRectF lower(left, mid - 1.0, right - left, (bottom - top) / 2 - 1.5);
    p.drawText(upper, Qt::AlignCenter, name.left(best));
    p.drawText(lower, Qt::AlignCenter, name.mid(best + 1));
}

} // namespace

QImage renderCard(int index, int scale)
{
    // The format has no alpha, so the image is filled dark before any painting.
    QImage image(int(kCardWidth) * scale, int(kCardHeight) * scale, QImage::Format_RGB32);
    // Sets resolution metadata only; the pixel size comes from the card size times scale.
    image.setDotsPerMeterX(2835);
    image.setDotsPerMeterY(2835);
    image.fill(tone::night);
    QPainter p(&image);
    p.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
    // After scaling, every later coordinate is in card units, so the @2x image is the same
    // drawing.
    p.scale(scale, scale);

    const CardFace face = augurix::FaceOf(index);
    paintBorder(p);

    const QPainterPath window = windowPath();
    // save/restore confines the clip and the move to the window centre to the scene painters.
    p.save();
    p.setClipPath(window);
    // The window centre is (71, 114), so kScene's rectangle, centred on the origin, lines up
    // exactly with kWindow.
    p.translate(kWindow.center());
    if (!face.major)
        paintMinorScene(p, face);
    else if (face.arcanum <= 4)
        paintArcana0to4(p, face.arcanum);
    else if (face.arcanum <= 9)
        paintArcana5to9(p, face.arcanum);
    else if (face.arcanum <= 15)
        paintArcana10to15(p, face.arcanum);
    else
        paintArcana16to21(p, face.arcanum);
    p.restore();

    p.setBrush(Qt::NoBrush);
    // Three strokes, widest first: a deep-gold band, then gold, then a thin ink line on top. Drawn
    // after restore, half of each stroke covers the scene's clipped edge.
    p.setPen(outline(3.0, tone::goldDeep));
    p.drawPath(window);
    p.setPen(outline(1.4, tone::gold));
    p.drawPath(window);
    p.setPen(outline(0.6, tone::ink));
    p.drawPath(window);

    // Drawn last so the medallion overlaps the window's arch and frame.
    paintMedallion(p, face);
    paintNamePlate(p, QString::fromLatin1(augurix::CardName[index]));
    p.end();
    return image;
}

} // namespace cardgen
