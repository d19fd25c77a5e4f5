#pragma once

#include <QImage>

// The pictures of Orvanta's controls, panels and bars, at a scale (1 or 2).

namespace orvanta::media {

QImage backgroundTexture(double scale);       // 50 x 50, tiles panels and backgrounds
QImage buttonTexture(double scale, bool hot); // 2 x 29, tiles a picture button's face
QImage banner(double scale);                  // 224 x 37, the browser's banner
QImage panelEndRight(double scale);           // 25 x 79, the browser panel's right end
QImage barEndRight(double scale);             // 25 x 47, the surah fact bar's right end
// 100 x 30, a tafsir tab: light with dark words, or dark with light words.
QImage tafsirTab(double scale, bool dark, const QString& name);

// The 12 x 13 icons of the picture buttons.
QImage backIcon(double scale);
QImage browseIcon(double scale);
QImage closeIcon(double scale);
QImage formatIcon(double scale);
QImage searchIcon(double scale);

} // namespace orvanta::media
