/*
 * Paints the start screen's picture and the about box's two pictures with QPainter, each on an
 * image from newImage in a fixed logical size (531 x 243, 200 x 80, 73 x 156), with the scale
 * passed to both newImage and beginDrawing, so the coordinates below do not change with the scale.
 * Each function draws back to front with a local painter and returns the image; drawLattice is the
 * only helper.
 */
#include "artwork.h"

#include "ornaments.h"

#include <QLinearGradient>
#include <QPainter>

namespace orvanta::media {

namespace {

// A faint lattice of small stars over a cream ground.
void drawLattice(QPainter& p, const QRectF& area, double step, const QColor& ink) {
    // save and restore take the clip away again before the caller goes on; left in place, it would
    // cut off the outer half of the teal border that startArtwork strokes along the same frame.
    p.save();
    p.setClipRect(area);
    p.setPen(QPen(ink, 1));
    p.setBrush(Qt::NoBrush);
    // Both loops run one step past the far edge so shapes centred outside still put their clipped
    // parts inside: with the start frame (x 3 to 528) and step 34, x runs 3, 37, up to 547,
    // nineteen beyond the edge, and each path gets 34 * 0.28 = 9.52 as its size.
    for (double y = area.top(); y < area.bottom() + step; y += step) {
        for (double x = area.left(); x < area.right() + step; x += step)
            p.drawPath(octagram(QPointF(x, y), step * 0.28));
    }
    p.restore();
}

} // namespace

// Its lower left corner is left quiet: the three buttons stand there, and
// the panel cuts off its last rows.
QImage startArtwork(double scale) {
    QImage image = newImage(531, 243, scale, kPaper);
    QPainter p;
    beginDrawing(p, image, scale);
    // Three in from the top and sides but sixteen up from the bottom: 3 to 528 across, 3 to 227
    // down.
    const QRectF frame = QRectF(0, 0, 531, 243).adjusted(3, 3, -3, -16);

    QLinearGradient ground(frame.topLeft(), frame.bottomLeft());
    ground.setColorAt(0, kPaper);
    ground.setColorAt(1, kCream);
    p.setPen(Qt::NoPen);
    p.setBrush(ground);
    p.drawRoundedRect(frame, 10, 10);
    drawLattice(p, frame, 34, QColor(0xe0, 0xd2, 0xaf, 110));

    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(kTeal, 2.5));
    p.drawRoundedRect(frame, 10, 10);
    p.setPen(QPen(kGold, 1));
    p.drawRoundedRect(frame.adjusted(5, 5, -5, -5), 7, 7);

    drawMedallion(p, QPointF(428, 110), 78);

    // The words keep to the left 310 units, clear of the medallion at x 428; the divider sits at
    // the middle of that column, 24 + 155 = 179.
    const QRectF words(24, 16, 310, 190);
    drawText(p, QRectF(words.left(), 20, words.width(), 42),
             QStringLiteral("بسم الله الرحمن الرحيم"), QStringLiteral("Amiri"), 27, false, kTeal);
    drawDivider(p, QPointF(words.center().x(), 72), 110);
    drawText(p, QRectF(words.left(), 78, words.width(), 56), QStringLiteral("المصحف الشريف"),
             QStringLiteral("Amiri"), 40, true, kDarkTeal);
    drawText(p, QRectF(words.left(), 136, words.width(), 26),
             QStringLiteral("قراءة صفحات المصحف والبحث في كلماته"),
             QStringLiteral("Noto Sans Arabic"), 14, false, kTeal);

    // The shelf the buttons stand on.
    const QRectF shelf(8, 186, 172, 36);
    QLinearGradient band(shelf.topLeft(), shelf.bottomLeft());
    band.setColorAt(0, QColor(0x1f, 0x5f, 0x5b, 40));
    band.setColorAt(1, QColor(0x1f, 0x5f, 0x5b, 15));
    p.setPen(QPen(QColor(0xc2, 0x9b, 0x45, 160), 1));
    p.setBrush(band);
    p.drawRoundedRect(shelf, 6, 6);
    return image;
}

// On white, as the about box.
QImage aboutEmblem(double scale) {
    QImage image = newImage(200, 80, scale, Qt::white);
    QPainter p;
    beginDrawing(p, image, scale);
    drawMedallion(p, QPointF(160, 40), 34);
    drawText(p, QRectF(2, 8, 122, 40), QStringLiteral("المصحف الشريف"), QStringLiteral("Amiri"), 19,
             true, kDarkTeal);
    // Its x of 63 is the middle of both text boxes beside it, 2 to 124 and 4 to 122.
    drawDivider(p, QPointF(63, 50), 50);
    drawText(p, QRectF(4, 54, 118, 20), QStringLiteral("الإصدار الأول"),
             QStringLiteral("Noto Sans Arabic"), 11, false, kTeal);
    return image;
}

// A teal band with gold stars.
QImage aboutBand(double scale) {
    QImage image = newImage(73, 156, scale, Qt::white);
    QPainter p;
    beginDrawing(p, image, scale);
    // The band leaves ten white units on each side of the 73-wide image.
    const QRectF band(10, 0, 53, 156);
    QLinearGradient teal(band.topLeft(), band.topRight());
    teal.setColorAt(0, kDarkTeal);
    teal.setColorAt(0.5, kMidTeal);
    teal.setColorAt(1, kDarkTeal);
    p.setPen(Qt::NoPen);
    p.setBrush(teal);
    p.drawRect(band);
    p.setPen(QPen(kGold, 2));
    p.drawLine(band.topLeft() + QPointF(3, 0), band.bottomLeft() + QPointF(3, 0));
    p.drawLine(band.topRight() - QPointF(3, 0), band.bottomRight() - QPointF(3, 0));
    for (int k = 0; k < 4; ++k) {
        // Centres 37.5 apart at y 22, 59.5, 97 and 134.5, all on the band's middle, x 36.5.
        const QPointF centre(band.center().x(), 22 + k * 37.5);
        p.setPen(QPen(kGold, 1.5));
        p.setBrush(QColor(0xc2, 0x9b, 0x45, 90));
        p.drawPath(octagram(centre, 15));
        p.setPen(Qt::NoPen);
        p.setBrush(kLightGold);
        p.drawEllipse(centre, 3, 3);
    }
    return image;
}

} // namespace orvanta::media
