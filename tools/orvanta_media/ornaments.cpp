/*
 * Draws the shared ornaments of the pictures with QPainter in each picture's own units. newImage
 * makes a canvas sized by the scale, and beginDrawing sets an antialiased painter scaled to match,
 * so every ornament function takes unscaled coordinates and the same calls serve both scales. The
 * stars are built from two squares, one turned 45 degrees, and the medallion layers a gradient
 * disc, two rings, a star and a book.
 */
#include "ornaments.h"

#include <QFont>
#include <QLinearGradient>
#include <QPainter>
#include <QRadialGradient>
#include <cmath>
#include <numbers>

namespace orvanta::media {

namespace {

QPolygonF square(const QPointF& centre, double radius, double turn) {
    QPolygonF corners;
    for (int k = 0; k < 4; ++k) {
        const double angle = turn + std::numbers::pi / 2 * k;
        corners << centre + QPointF(radius * std::cos(angle), radius * std::sin(angle));
    }
    corners << corners.first();
    return corners;
}

} // namespace

QImage newImage(int width, int height, double scale, const QColor& fill) {
    // Sizes are rounded to whole pixels, so a 50 x 50 picture is 50 x 50 at scale 1 and 100 x 100
    // at scale 2.
    QImage image(qRound(width * scale), qRound(height * scale),
                 QImage::Format_ARGB32_Premultiplied);
    image.fill(fill);
    return image;
}

void beginDrawing(QPainter& p, QImage& image, double scale) {
    p.begin(&image);
    p.setRenderHint(QPainter::Antialiasing);
    // The painter is scaled rather than the coordinates, so every drawing uses the 1x sizes; at
    // scale 2 a pen 1 unit wide draws 2 pixels wide.
    p.scale(scale, scale);
}

QPainterPath octagram(const QPointF& centre, double radius) {
    QPainterPath star;
    for (int turn = 0; turn < 2; ++turn)
        star.addPolygon(square(centre, radius, std::numbers::pi / 4 * turn));
    // Winding fill counts the overlap of the two squares as inside, so simplified() merges them
    // into one eight-pointed outline with no inner edges.
    star.setFillRule(Qt::WindingFill);
    return star.simplified();
}

QPainterPath octagramOutline(const QPointF& centre, double radius) {
    QPainterPath star;
    for (int turn = 0; turn < 2; ++turn)
        star.addPolygon(square(centre, radius, std::numbers::pi / 4 * turn));
    // The path is left unsimplified with Qt's default odd-even fill, so a stroke shows the full
    // edges of both squares.
    return star;
}

void drawBook(QPainter& p, const QPointF& spineTop, double halfWidth, double height,
              double lineWidth) {
    const double top = spineTop.y();
    const double bottom = top + height;
    const double x = spineTop.x();
    for (int side : {-1, 1}) {
        QPainterPath page;
        // Each pass traces one page outward from the spine, with the top bulging above the spine
        // through the curve's control points, and returns along a sagging bottom edge; side -1
        // mirrors side 1.
        page.moveTo(x, top + height * 0.07);
        page.cubicTo(x + side * halfWidth * 0.33, top - height * 0.07, x + side * halfWidth * 0.67,
                     top - height * 0.06, x + side * halfWidth, top + height * 0.02);
        page.lineTo(x + side * halfWidth, bottom - height * 0.06);
        page.cubicTo(x + side * halfWidth * 0.67, bottom - height * 0.13,
                     x + side * halfWidth * 0.33, bottom - height * 0.15, x, bottom);
        page.closeSubpath();
        p.setPen(QPen(kGold, lineWidth));
        p.setBrush(kPaper);
        p.drawPath(page);
        p.setPen(QPen(QColor(0x6f, 0x8f, 0x72), lineWidth * 1.2, Qt::SolidLine, Qt::RoundCap));
        for (int line = 0; line < 5; ++line) {
            const double y = top + height * (0.22 + line * 0.15);
            p.drawLine(QPointF(x + side * halfWidth * 0.17, y + height * 0.02),
                       QPointF(x + side * halfWidth * 0.85, y - height * 0.03));
        }
    }
}

void drawMedallion(QPainter& p, const QPointF& centre, double radius) {
    QRadialGradient disc(centre - QPointF(radius * 0.3, radius * 0.35), radius * 1.3);
    disc.setColorAt(0, kMidTeal);
    disc.setColorAt(1, kDarkTeal);
    p.setPen(QPen(kGold, radius * 0.045));
    p.setBrush(disc);
    p.drawEllipse(centre, radius, radius);
    p.setPen(QPen(kLightGold, radius * 0.015));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(centre, radius * 0.9, radius * 0.9);
    p.setPen(QPen(kGold, radius * 0.03));
    p.setBrush(QColor(0xc2, 0x9b, 0x45, 60));
    p.drawPath(octagram(centre, radius * 0.78));
    // The book starts 0.33 radius above the centre and is 0.62 radius tall, so at radius 100 it
    // spans from 33 above the centre to 29 below it.
    drawBook(p, centre - QPointF(0, radius * 0.33), radius * 0.5, radius * 0.62, radius * 0.025);
}

void drawRosette(QPainter& p, const QPointF& centre, double radius, bool lightHeart) {
    p.setPen(QPen(kDeepGold, radius * 0.22));
    p.setBrush(QColor(0xc2, 0x9b, 0x45, 110));
    p.drawPath(octagram(centre, radius));
    p.setPen(Qt::NoPen);
    p.setBrush(lightHeart ? kLightGold : kTeal);
    p.drawEllipse(centre, radius * 0.38, radius * 0.38);
}

void drawDivider(QPainter& p, const QPointF& centre, double halfWidth) {
    // The rule fades from transparent gold at both ends to full gold in its middle, and the star
    // keeps a fixed radius of 6 whatever the half width.
    QLinearGradient fade(centre - QPointF(halfWidth, 0), centre + QPointF(halfWidth, 0));
    fade.setColorAt(0, QColor(0xc2, 0x9b, 0x45, 0));
    fade.setColorAt(0.5, kGold);
    fade.setColorAt(1, QColor(0xc2, 0x9b, 0x45, 0));
    p.setPen(QPen(QBrush(fade), 1.5));
    p.drawLine(centre - QPointF(halfWidth, 0), centre + QPointF(halfWidth, 0));
    p.setPen(QPen(kGold, 1));
    p.setBrush(kLightGold);
    p.drawPath(octagram(centre, 6));
}

void drawText(QPainter& p, const QRectF& area, const QString& text, const QString& family,
              int pixels, bool bold, const QColor& ink) {
    QFont font(family);
    // The size is in the painter's units, so beginDrawing's scale doubles it in the @2x picture.
    font.setPixelSize(pixels);
    font.setBold(bold);
    p.setFont(font);
    p.setPen(ink);
    p.drawText(area, Qt::AlignCenter, text);
}

} // namespace orvanta::media
