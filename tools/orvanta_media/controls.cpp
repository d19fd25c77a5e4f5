/*
 * Paints the window's small textures, end caps, tab faces and 12 x 13 icons, each onto its own
 * image from newImage in fixed logical units, with the scale handed to newImage and beginDrawing.
 * The functions do not depend on one another: each makes a local painter, draws back to front and
 * returns the image, sharing only the colour constants and the helpers withAlpha, drawDot and
 * tealAcross.
 */
#include "controls.h"

#include "ornaments.h"

#include <QLinearGradient>
#include <QPainter>

namespace orvanta::media {

namespace {

const QColor kLatticeInk(0xe0, 0xd2, 0xaf);
const QColor kTabGreen(0x00, 0x50, 0x28);

QColor withAlpha(QColor colour, int alpha) {
    colour.setAlpha(alpha);
    return colour;
}

// A small gold square, the dots between the larger ornaments.
void drawDot(QPainter& p, const QPointF& centre) {
    p.setPen(Qt::NoPen);
    p.setBrush(kDeepGold);
    p.drawRect(QRectF(centre - QPointF(1, 1), QSizeF(2, 2)));
}

} // namespace

// Stars at the corners and in the middle, small squares between them: the
// corners' quarters meet the neighbouring tiles' into whole stars.
QImage backgroundTexture(double scale) {
    QImage image = newImage(50, 50, scale, kCream);
    QPainter p;
    beginDrawing(p, image, scale);
    p.setPen(QPen(kLatticeInk, 1));
    p.setBrush(Qt::NoBrush);
    // Shapes centred on the four corners leave only a quarter inside the 50 x 50 tile.
    for (const QPointF& centre :
         {QPointF(25, 25), QPointF(0, 0), QPointF(50, 0), QPointF(0, 50), QPointF(50, 50)})
        p.drawPath(octagramOutline(centre, 11));
    // The 7 x 7 squares sit on the edge midpoints, half in this tile and half past its edge.
    for (const QPointF& centre : {QPointF(25, 0), QPointF(25, 50), QPointF(0, 25), QPointF(50, 25)})
        p.drawRect(QRectF(centre - QPointF(3.5, 3.5), QSizeF(7, 7)));
    p.setPen(Qt::NoPen);
    p.setBrush(kLatticeInk);
    p.drawEllipse(QPointF(25, 25), 2, 2);
    return image;
}

// A light top edge, the face fading down, and a darker foot.
QImage buttonTexture(double scale, bool hot) {
    QImage image = newImage(2, 29, scale);
    QPainter p;
    beginDrawing(p, image, scale);
    // Antialiasing is off so the three bands meet on whole rows: row 0 the edge, rows 1 to 21 the
    // face, rows 22 to 28 the foot, 29 in all.
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setPen(Qt::NoPen);
    p.setBrush(hot ? QColor(0xff, 0xfb, 0xec) : QColor(Qt::white));
    p.drawRect(QRectF(0, 0, 2, 1));
    QLinearGradient face(0, 1, 0, 22);
    face.setColorAt(0, hot ? QColor(0xff, 0xf0, 0xc4) : QColor(0xfa, 0xf6, 0xea));
    face.setColorAt(1, hot ? QColor(0xe3, 0xbc, 0x5d) : QColor(0xdc, 0xce, 0xa9));
    p.setBrush(face);
    p.drawRect(QRectF(0, 1, 2, 21));
    p.setBrush(hot ? QColor(0xa8, 0x82, 0x2f) : QColor(0xb4, 0xa2, 0x76));
    p.drawRect(QRectF(0, 22, 2, 7));
    return image;
}

QImage banner(double scale) {
    QImage image = newImage(224, 37, scale);
    QPainter p;
    beginDrawing(p, image, scale);
    // Offset by half a unit so the 1-wide gold pen falls on whole pixels at scale 1, and sized 223
    // x 36 so the stroke stays inside 224 x 37.
    const QRectF frame(0.5, 0.5, 223, 36);
    QLinearGradient teal(frame.topLeft(), frame.bottomLeft());
    teal.setColorAt(0, QColor(0x25, 0x6c, 0x67));
    teal.setColorAt(1, kDarkTeal);
    p.setPen(QPen(kGold, 1));
    p.setBrush(teal);
    p.drawRoundedRect(frame, 4, 4);
    p.setPen(QPen(withAlpha(kGold, 110), 1));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(frame.adjusted(2.5, 2.5, -2.5, -2.5), 2.5, 2.5);
    // The rosettes sit 20 in from each end (224 - 20 = 204), and the text box, 34 to 190, is
    // centred on 112, the middle of the banner.
    drawRosette(p, QPointF(20, 18.5), 6.5, true);
    drawRosette(p, QPointF(204, 18.5), 6.5, true);
    drawText(p, QRectF(34, 0, 156, 37), QStringLiteral("المصحف الشريف"), QStringLiteral("Amiri"),
             22, true, kLightGold);
    return image;
}

namespace {

// The ends of the panels and bars darken towards the outside.
QLinearGradient tealAcross(double width) {
    // Teal at x 0, darkening to dark teal at x = width, the outer side of a right end.
    QLinearGradient teal(0, 0, width, 0);
    teal.setColorAt(0, kTeal);
    teal.setColorAt(1, kDarkTeal);
    return teal;
}

} // namespace

// The left end is this picture mirrored.
QImage panelEndRight(double scale) {
    QImage image = newImage(25, 79, scale);
    QPainter p;
    beginDrawing(p, image, scale);
    p.setPen(Qt::NoPen);
    p.setBrush(tealAcross(25));
    p.drawRect(QRectF(0, 0, 25, 79));
    p.setBrush(withAlpha(kGold, 150));
    p.drawRect(QRectF(0, 0, 2, 79));
    p.setBrush(withAlpha(kGold, 60));
    p.drawRect(QRectF(3, 2, 1.5, 75));
    // The ornaments pair up about the middle row 39.5: 4 and 75, 26 and 53, 14 and 65 each add to
    // 79, and the rosette sits at 39.5 itself.
    for (double y : {4.0, 26.0, 53.0, 75.0})
        drawDot(p, QPointF(14, y));
    p.setPen(QPen(withAlpha(kGold, 170), 1));
    p.setBrush(Qt::NoBrush);
    for (double y : {14.0, 65.0})
        p.drawRect(QRectF(11, y - 3, 6, 6));
    drawRosette(p, QPointF(14, 39.5), 6, true);
    return image;
}

// The left end is this picture mirrored: a teal bar rounded at its outer
// end.
QImage barEndRight(double scale) {
    QImage image = newImage(25, 47, scale);
    QPainter p;
    beginDrawing(p, image, scale);
    p.setPen(Qt::NoPen);
    p.setBrush(tealAcross(25));
    // The rounded rectangle starts 10 left of the image and ends at its right edge (-10 + 35 =
    // 25), so its left corners fall outside and only the right end shows rounded.
    p.drawRoundedRect(QRectF(-10, 0, 35, 47), 7, 7);
    p.setBrush(kDeepGold);
    p.drawRect(QRectF(2, 0, 1.5, 47));
    drawDot(p, QPointF(12.5, 8));
    drawDot(p, QPointF(12.5, 39));
    drawRosette(p, QPointF(12.5, 23.5), 5.5, false);
    return image;
}

QImage tafsirTab(double scale, bool dark, const QString& name) {
    QImage image = newImage(100, 30, scale);
    QPainter p;
    beginDrawing(p, image, scale);
    QPainterPath face;
    // The face is 34 high in a 30-high image and clipped to it, so its top corners show rounded
    // while its bottom edge and corners are cut off.
    face.addRoundedRect(QRectF(0.5, 0.5, 99, 34), 4, 4);
    QLinearGradient fill(0, 1, 0, 30);
    // dark picks a deep green face with paper-coloured text, otherwise a pale face with dark green
    // text; both change slope at 0.15 before falling to the foot.
    fill.setColorAt(0, dark ? QColor(0x4b, 0x7f, 0x4d) : QColor(0xed, 0xf8, 0xeb));
    fill.setColorAt(0.15, dark ? QColor(0x14, 0x64, 0x3c) : QColor(0xed, 0xf8, 0xeb));
    fill.setColorAt(1, dark ? QColor(0x02, 0x52, 0x2a) : QColor(0xd7, 0xed, 0xd5));
    p.setClipRect(QRectF(0, 0, 100, 30));
    p.setPen(QPen(kDeepGold, 1));
    p.setBrush(fill);
    p.drawPath(face);
    // A light line under the top edge, as on the buttons.
    p.setPen(QPen(dark ? QColor(0x4b, 0x7f, 0x4d) : QColor(0xe0, 0xe1, 0xc3), 1));
    p.drawLine(QPointF(4, 2.5), QPointF(96, 2.5));
    drawText(p, QRectF(2, 3, 96, 27), name, QStringLiteral("Noto Sans Arabic"), 13, true,
             dark ? kPaper : kTabGreen);
    return image;
}

// An arrow pointing right, to the window the user came from.
QImage backIcon(double scale) {
    QImage image = newImage(12, 13, scale);
    QPainter p;
    beginDrawing(p, image, scale);
    QPainterPath arrow;
    // The shaft spans y 5 to 8 from x 0.5 to 6; the head widens to y 1.5 and 11.5 at x 6 and
    // closes at the tip (11.5, 6.5).
    arrow.moveTo(0.5, 5);
    arrow.lineTo(6, 5);
    arrow.lineTo(6, 1.5);
    arrow.lineTo(11.5, 6.5);
    arrow.lineTo(6, 11.5);
    arrow.lineTo(6, 8);
    arrow.lineTo(0.5, 8);
    arrow.closeSubpath();
    p.setPen(QPen(kDarkTeal, 0.8));
    p.setBrush(kTeal);
    p.drawPath(arrow);
    return image;
}

// An open book.
QImage browseIcon(double scale) {
    QImage image = newImage(12, 13, scale);
    QPainter p;
    beginDrawing(p, image, scale);
    // side -1 and 1 mirror one page outline about the spine at x 6; the spine is drawn after both
    // pages so it lies on top.
    for (int side : {-1, 1}) {
        QPainterPath page;
        page.moveTo(6, 3.5);
        page.cubicTo(6 + side * 2, 2.5, 6 + side * 4, 2.5, 6 + side * 5.5, 3);
        page.lineTo(6 + side * 5.5, 11);
        page.cubicTo(6 + side * 4, 10.5, 6 + side * 2, 10.5, 6, 11.5);
        page.closeSubpath();
        p.setPen(QPen(kTeal, 1.2));
        p.setBrush(kPaper);
        p.drawPath(page);
    }
    p.setPen(QPen(kDarkTeal, 1));
    p.drawLine(QPointF(6, 3.5), QPointF(6, 11.5));
    return image;
}

QImage closeIcon(double scale) {
    QImage image = newImage(12, 13, scale);
    QPainter p;
    beginDrawing(p, image, scale);
    p.setPen(QPen(kTeal, 2.2, Qt::SolidLine, Qt::FlatCap));
    p.drawLine(QPointF(1.5, 2), QPointF(10.5, 11));
    p.drawLine(QPointF(1.5, 11), QPointF(10.5, 2));
    return image;
}

// A pencil over a gold line.
QImage formatIcon(double scale) {
    QImage image = newImage(12, 13, scale);
    QPainter p;
    beginDrawing(p, image, scale);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0xb4, 0x9a, 0x60));
    // The gold line along the bottom two rows is painted first, so the pencil lies over it.
    p.drawRect(QRectF(0, 11, 12, 2));
    p.setPen(QPen(kDarkTeal, 3.6, Qt::SolidLine, Qt::FlatCap));
    p.drawLine(QPointF(2.5, 9.5), QPointF(10.5, 1.5));
    // A thinner, lighter stroke along the dark one, 0.8 shorter at each end, leaves a dark rim;
    // the triangle at the lower left is the point.
    p.setPen(QPen(QColor(0x6f, 0x9f, 0x7a), 1.4, Qt::SolidLine, Qt::FlatCap));
    p.drawLine(QPointF(3.3, 8.7), QPointF(9.7, 2.3));
    p.setPen(Qt::NoPen);
    p.setBrush(kDarkTeal);
    p.drawPolygon(QPolygonF({QPointF(0.5, 11.5), QPointF(1.2, 8.3), QPointF(3.7, 10.8)}));
    return image;
}

// A magnifying glass.
QImage searchIcon(double scale) {
    QImage image = newImage(12, 13, scale);
    QPainter p;
    beginDrawing(p, image, scale);
    // The handle runs down and left from the lens and is drawn first, so the lens and its fill are
    // painted over it.
    p.setPen(QPen(kDarkTeal, 2, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(5, 7.5), QPointF(1.5, 11.5));
    p.setPen(QPen(kTeal, 1.5));
    p.setBrush(QColor(0xdd, 0xe4, 0xe2));
    p.drawEllipse(QPointF(7.5, 4.5), 3.5, 3.5);
    return image;
}

} // namespace orvanta::media
