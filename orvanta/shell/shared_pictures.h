#pragma once

#include <QPixmap>

// The program's own pictures, kept in its resources. Each is loaded once and
// then shared by every window that shows it; on a screen at twice the scale
// it is its partner of twice the pixels, of the same size in pixels. The
// sizes below are in pixels.

namespace orvanta {

namespace pictures {

QPixmap normalButtonTexture(); // 2 x 29 pixels, the face of a picture button
QPixmap hotButtonTexture();    // 2 x 29 pixels, a highlighted picture button
QPixmap backgroundTexture();   // 50 x 50 pixels, panels and window backgrounds
QPixmap banner();              // the browser's banner, 224 x 37 pixels
QPixmap panelEndRight();       // the right end of the browser's choice panel
QPixmap panelEndLeft();        // its left end
QPixmap backIcon();            // 12 x 13 pixel button icons
QPixmap formatIcon();
QPixmap searchIcon();
QPixmap closeIcon();
QPixmap programIcon();  // the windows' icon
QPixmap tafsirTab1();   // 100 x 30 pixels, the tab of "تفسير الجلالين"
QPixmap tafsirTab2();   // the tab of "التفسير الميسر"
QPixmap barEndRight();  // 25 x 47 pixels, the right end of the surah fact bar
QPixmap barEndLeft();   // its left end
QPixmap browseIcon();   // 12 x 13, the start screen's browse button
QPixmap startArtwork(); // 531 x 243, the start screen's picture
QPixmap aboutEmblem();  // 200 x 80, the about box's upper picture
QPixmap aboutBand();    // 73 x 156, the about box's picture along its left edge

} // namespace pictures

} // namespace orvanta
