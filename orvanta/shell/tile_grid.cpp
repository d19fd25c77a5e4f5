/*
 * Counts how many tiles cover an area, and converts picture sizes from pixels to hundredths of a
 * millimetre and on to twips.
 */
#include "orvanta/shell/tile_grid.h"

#include "common/rounding.h"
#include "common/twips.h"

#include <QtGlobal>
#include <algorithm>
#include <limits>

namespace orvanta {

namespace {

constexpr double kHimetricPerInch = 2540.0;

// (extent \ tile) + 1, the last index of a 0-based loop, as a 16-bit count.
std::optional<int> lastIndex(double tile, double extent) {
    const std::optional<qint64> whole = common::integerDivide(extent, tile);
    if (!whole)
        return std::nullopt;
    const qint64 last = *whole + 1;
    // A last index outside the 16-bit range gives no grid, so nothing is painted.
    if (last < std::numeric_limits<qint16>::min() || last > std::numeric_limits<qint16>::max())
        return std::nullopt;
    return static_cast<int>(last);
}

} // namespace

std::optional<TileGrid> tileGrid(double tileWidth, double tileHeight, double width, double height) {
    const std::optional<int> lastColumn = lastIndex(tileWidth, width);
    if (!lastColumn)
        return std::nullopt;
    const std::optional<int> lastRow = lastIndex(tileHeight, height);
    if (!lastRow)
        return std::nullopt;
    // Clamping at 0 turns the negative counts of a negative area into 0.
    return TileGrid{std::max(0, *lastColumn + 1), std::max(0, *lastRow + 1)};
}

int pixelsToHimetric(int pixels, double dpi) {
    // Example: 32 pixels at 96 dpi is 32 * 2540 / 96 = 846.67, rounded to 847.
    return qRound(pixels * kHimetricPerInch / dpi);
}

double himetricToTwips(int himetric) {
    return himetric * common::kTwipsPerInch / kHimetricPerInch;
}

} // namespace orvanta
