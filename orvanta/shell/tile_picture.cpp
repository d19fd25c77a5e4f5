/*
 * Paints a picture repeatedly over an area of a picture box's canvas, given in twips. Each tile's
 * step is the picture's size as the desktop reports it, in whole hundredths of a millimetre,
 * converted to twips. Positions add up in twips and become pixels only when drawn.
 */
#include "orvanta/shell/tile_picture.h"

#include "common/twips_geometry.h"
#include "orvanta/shell/picture_box.h"
#include "orvanta/shell/tile_grid.h"

#include <QPainter>

namespace orvanta {

void TilePicture(PictureBox* target, const QPixmap& picture, double x0, double y0, double width,
                 double height) {
    const double dpi = target->logicalDpiX();
    // A sharp picture of twice the pixels covers as much as its 1x partner.
    const QSizeF size = picture.deviceIndependentSize();
    // Rounding to whole hundredths can make the twips step differ slightly from the pixel width:
    // 32 px at 96 dpi gives 847 hundredths, which is 480.2 twips rather than 480.
    const double tileWidth = himetricToTwips(pixelsToHimetric(qRound(size.width()), dpi));
    const double tileHeight = himetricToTwips(pixelsToHimetric(qRound(size.height()), dpi));
    const std::optional<TileGrid> grid = tileGrid(tileWidth, tileHeight, width, height);
    if (!grid)
        return;
    const double perPixel = common::twipsPerPixel(target);
    QPainter painter(&target->canvas());
    double y = y0;
    for (int row = 0; row < grid->rows; ++row) {
        double x = x0;
        for (int column = 0; column < grid->columns; ++column) {
            // Each position is rounded to pixels only here, from the summed twips, so rounding
            // errors do not pile up from tile to tile.
            painter.drawPixmap(qRound(x / perPixel), qRound(y / perPixel), picture);
            x += tileWidth;
        }
        y += tileHeight;
    }
    // Schedules a repaint so that the canvas's new tiles appear.
    target->update();
}

void tileWholeBox(PictureBox* box, const QPixmap& picture) {
    TilePicture(box, picture, 0, 0, common::twipsWidth(box), common::twipsHeight(box));
}

} // namespace orvanta
