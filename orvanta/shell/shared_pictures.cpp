/*
 * Maps each accessor to one PNG file under the program's Qt resource prefix and returns what
 * common::sharpPicture makes of it; the accessors differ only in the file name.
 */
#include "orvanta/shell/shared_pictures.h"

#include "common/sharp_picture.h"

namespace orvanta {

namespace {

// The ":/" prefix reads from Qt's compiled-in resources, not the disk, so renaming a picture file
// means renaming it here too.
QPixmap load(const QString& name) {
    return common::sharpPicture(QStringLiteral(":/orvanta/pictures/") + name);
}

} // namespace

namespace pictures {

// Tiled over picture buttons by paintNormalFace and held hidden as Picture4 on the start screen.
QPixmap normalButtonTexture() {
    return load(QStringLiteral("button-normal.png"));
}

// Tiled by paintHotFace and held hidden as Picture3 on the start screen.
QPixmap hotButtonTexture() {
    return load(QStringLiteral("button-hot.png"));
}

QPixmap backgroundTexture() {
    return load(QStringLiteral("background.png"));
}

QPixmap banner() {
    return load(QStringLiteral("banner.png"));
}

QPixmap panelEndRight() {
    return load(QStringLiteral("panel-end-right.png"));
}

QPixmap panelEndLeft() {
    return load(QStringLiteral("panel-end-left.png"));
}

QPixmap backIcon() {
    return load(QStringLiteral("icon-back.png"));
}

QPixmap formatIcon() {
    return load(QStringLiteral("icon-format.png"));
}

QPixmap searchIcon() {
    return load(QStringLiteral("icon-search.png"));
}

QPixmap closeIcon() {
    return load(QStringLiteral("icon-close.png"));
}

// Set as the start screen's window icon.
QPixmap programIcon() {
    return load(QStringLiteral("orvanta.png"));
}

QPixmap tafsirTab1() {
    return load(QStringLiteral("tab-tafsir1.png"));
}

QPixmap tafsirTab2() {
    return load(QStringLiteral("tab-tafsir2.png"));
}

QPixmap barEndRight() {
    return load(QStringLiteral("bar-end-right.png"));
}

QPixmap barEndLeft() {
    return load(QStringLiteral("bar-end-left.png"));
}

QPixmap browseIcon() {
    return load(QStringLiteral("icon-browse.png"));
}

// Shown by the start screen's Image4, aligned to its top left.
QPixmap startArtwork() {
    return load(QStringLiteral("start-artwork.png"));
}

QPixmap aboutEmblem() {
    return load(QStringLiteral("about-emblem.png"));
}

QPixmap aboutBand() {
    return load(QStringLiteral("about-band.png"));
}

} // namespace pictures

} // namespace orvanta
