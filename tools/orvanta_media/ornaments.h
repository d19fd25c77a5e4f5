#pragma once

#include <QColor>
#include <QImage>
#include <QPainterPath>

class QPainter;

// The colours and ornaments Orvanta's pictures share. Every picture is drawn
// in its size on a 96 dpi screen and painted at a scale (1 or 2): the same
// drawing gives the picture and its "@2x" partner.

namespace orvanta::media {

inline const QColor kTeal(0x1f, 0x5f, 0x5b);
inline const QColor kDarkTeal(0x16, 0x47, 0x44);
inline const QColor kMidTeal(0x2b, 0x78, 0x72);
inline const QColor kGold(0xc2, 0x9b, 0x45);
inline const QColor kDeepGold(0xb9, 0x98, 0x46);
inline const QColor kLightGold(0xe9, 0xd3, 0x9a);
inline const QColor kCream(0xf2, 0xea, 0xd6);
inline const QColor kPaper(0xfd, 0xfa, 0xf0);

// An image of width x height at the scale, filled, and a painter on it that
// draws in the picture's own units.
QImage newImage(int width, int height, double scale, const QColor& fill = Qt::transparent);
void beginDrawing(QPainter& p, QImage& image, double scale);

// An eight-pointed star: two squares, one turned by 45 degrees.
QPainterPath octagram(const QPointF& centre, double radius);
// The same two squares as outlines, crossing each other.
QPainterPath octagramOutline(const QPointF& centre, double radius);

// An open book seen from the front: two pages curving down from the spine,
// with lines of text on them.
void drawBook(QPainter& p, const QPointF& spineTop, double halfWidth, double height,
              double lineWidth);
// A teal disc with a gold star and an open book on it.
void drawMedallion(QPainter& p, const QPointF& centre, double radius);
// A small gold star with a light heart, as on the panels and bars.
void drawRosette(QPainter& p, const QPointF& centre, double radius, bool lightHeart);
// A gold rule with a small star in its middle.
void drawDivider(QPainter& p, const QPointF& centre, double halfWidth);
void drawText(QPainter& p, const QRectF& area, const QString& text, const QString& family,
              int pixels, bool bold, const QColor& ink);

} // namespace orvanta::media
