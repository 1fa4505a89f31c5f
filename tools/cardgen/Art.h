#pragma once

// Shared vocabulary of the deck's drawing code. Every card is drawn in card units: a
// card is 142 x 250 units, one unit being one pixel of the 1x picture, so the @2x picture
// is the same drawing under a doubled transform and never an upscaled bitmap.

#include "core/cards/Catalogue.h"

#include <QColor>
#include <QFont>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QRectF>

#include <initializer_list>

namespace cardgen {

inline constexpr qreal kCardWidth = 142;
inline constexpr qreal kCardHeight = 250;

// The picture window, in card units; scene painters get the origin at its centre.
inline const QRectF kWindow(14, 24, 114, 180);
inline const QRectF kScene(-57, -90, 114, 180);

namespace tone {
inline const QColor night(0x1e, 0x1b, 0x3a);
inline const QColor ink(0x2a, 0x23, 0x40);
inline const QColor gold(0xd8, 0xa8, 0x3e);
inline const QColor goldLight(0xf6, 0xdc, 0x86);
inline const QColor goldDeep(0x9a, 0x6e, 0x22);
inline const QColor parchment(0xf6, 0xed, 0xd6);
inline const QColor parchmentDeep(0xe4, 0xd0, 0xa4);
inline const QColor silver(0xdd, 0xe2, 0xea);
inline const QColor silverDeep(0x8e, 0x98, 0xaa);
inline const QColor skin(0xef, 0xc9, 0xa2);
inline const QColor red(0xb8, 0x32, 0x2c);
inline const QColor wood(0x8c, 0x55, 0x2e);
inline const QColor leaf(0x4c, 0x8c, 0x3a);
inline const QColor stone(0x9a, 0x98, 0x9e);
inline const QColor white(0xfb, 0xf8, 0xf0);
} // namespace tone

QColor suitColour(augurix::Suit suit);

// An ink outline of the given width in card units; zero width means no outline.
QPen outline(qreal width = 1.0, const QColor &colour = tone::ink);
void shape(QPainter &p, const QPainterPath &path, const QBrush &fill, qreal pen = 1.0);
QPainterPath starPath(QPointF centre, int points, qreal outer, qreal inner, qreal turnDeg = -90);
QPainterPath ellipsePath(QPointF centre, qreal rx, qreal ry);
QLinearGradient vertical(qreal y0, qreal y1, const QColor &top, const QColor &bottom);
QRadialGradient glow(QPointF centre, qreal radius, const QColor &core);
void sky(QPainter &p, const QColor &top, const QColor &bottom);
void sparkle(QPainter &p, QPointF centre, qreal radius, const QColor &colour);
QString romanNumeral(int value);
QPainterPath polygonPath(std::initializer_list<QPointF> points);
QFont deckFont(bool serif, int pixels, bool bold);

// Pieces that several pictures share.
// On a suit-coloured ground the symbol turns gold, or it would vanish into it.
void drawSuitSymbol(QPainter &p, augurix::Suit suit, QPointF centre, qreal height, bool onColour = false);
void drawCrown(QPainter &p, QPointF centre, qreal width, const QColor &jewel);
void drawInfinity(QPainter &p, QPointF centre, qreal width);
void drawCloud(QPainter &p, QPointF centre, qreal width);
void drawSun(QPainter &p, QPointF centre, qreal radius, bool face);
void drawFigure(QPainter &p, QPointF feet, qreal height, const QColor &robe, bool longRobe);

// Scenes inside the picture window, origin at its centre.
void paintMinorScene(QPainter &p, const augurix::CardFace &face);
void paintArcana0to4(QPainter &p, int arcanum);
void paintArcana5to9(QPainter &p, int arcanum);
void paintArcana10to15(QPainter &p, int arcanum);
void paintArcana16to21(QPainter &p, int arcanum);

// A whole card at the given device scale (1 or 2).
QImage renderCard(int index, int scale);
QImage renderIcon(int size);

} // namespace cardgen
