#pragma once

#include <QPixmap>
#include <QString>

namespace common {

// The picture at path ("…/name.png"), or its "name@2x.png" partner of twice
// the pixels when a screen draws two device pixels to one pixel. QIcon and
// style sheets choose the partner themselves; a QPixmap loaded by name does
// not. The partner's device pixel ratio is 2, so both have the same size in
// pixels and every window lays them out alike.
QPixmap sharpPicture(const QString& path);

// The name of the partner of twice the size: "name.png" -> "name@2x.png".
QString doubleSizeName(const QString& path);

} // namespace common
