#pragma once

#include <QImage>

// The start screen's and the about box's pictures, at a scale (1 or 2).

namespace orvanta::media {

QImage startArtwork(double scale); // 531 x 243
QImage aboutEmblem(double scale);  // 200 x 80
QImage aboutBand(double scale);    // 73 x 156

} // namespace orvanta::media
