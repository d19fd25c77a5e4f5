#include "orvanta/shell/picture_button.h"

#include "common/twips_geometry.h"
#include "orvanta/shell/control_style.h"
#include "orvanta/shell/ink_centring_style.h"
#include "orvanta/shell/shared_pictures.h"
#include "orvanta/shell/tile_picture.h"

#include <QLabel>

namespace orvanta {

namespace {

// The smallest face a caption shrinks to: nine pixels, still readable.
constexpr double kSmallestCaptionPoints = 7;

QString indexed(const char* name, int index) {
    return QStringLiteral("%1(%2)").arg(QLatin1String(name)).arg(index);
}

} // namespace

void paintNormalFace(PictureBox* box) {
    tileWholeBox(box, pictures::normalButtonTexture());
}

void paintHotFace(PictureBox* box) {
    tileWholeBox(box, pictures::hotButtonTexture());
}

PictureButton::PictureButton(QWidget* parent, int index, const QRectF& rect, const QString& caption,
                             const QRectF& captionRect, const QPixmap& icon, const QRectF& iconRect)
    : PictureBox(parent), caption_(new QLabel(caption, this)), icon_(new QLabel(this)) {
    setObjectName(indexed("Picture2", index));
    setCursor(Qt::PointingHandCursor);
    actAsButton(caption);
    setBackColor(kPictureButtonBack);
    common::setTwipsGeometry(this, rect);

    caption_->setObjectName(indexed("Label3", index));
    setTextureInk(caption_);
    common::setTwipsGeometry(caption_, captionRect);
    // The captions are small for their words in the program's Arabic faces.
    fitCaption(caption_, kSmallestCaptionPoints);

    icon_->setObjectName(indexed("Image5", index));
    icon_->setPixmap(icon);
    icon_->setAlignment(Qt::AlignCenter);
    common::setTwipsGeometry(icon_, iconRect);

    // The caption and the icon are part of the button's face: the pointer
    // over them is over the button, and a click on them is the button's.
    for (QLabel* part : {caption_, icon_})
        part->setAttribute(Qt::WA_TransparentForMouseEvents);
}

void PictureButton::showNormalFace() {
    paintNormalFace(this);
    setBorderStyle(0);
}

void PictureButton::showHotFace() {
    paintHotFace(this);
    setBorderStyle(1);
}

} // namespace orvanta
