/*
 * A focusable button that draws only its picture, scaled to fill its rectangle. The picture moves
 * down a pixel while the button is pressed and fades to 40% opacity when the button is disabled. A
 * gold rounded frame marks hover or keyboard focus, with a light wash added on hover. The hover
 * flag set by the enter and leave events is checked against the pointer's position at paint time.
 */
#include "velisar/window/image_button.h"

#include <QCursor>
#include <QPainter>

namespace velisar {

ImageButton::ImageButton(const QString& objectName, const QPixmap& picture, QWidget* parent)
    : QAbstractButton(parent), picture_(picture) {
    setObjectName(objectName);
    setFocusPolicy(Qt::StrongFocus);
    setCursor(Qt::PointingHandCursor);
}

QSize ImageButton::sizeHint() const {
    // The picture's size in device-independent pixels, so a high-density pixmap does not make the
    // button larger.
    return picture_.deviceIndependentSize().toSize();
}

void ImageButton::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    QRectF target = rect();
    if (isDown())
        target.translate(0, 1);
    if (!isEnabled())
        painter.setOpacity(0.4);
    painter.drawPixmap(target, picture_, picture_.rect());
    // Asked of the pointer itself: a button moved away from under it gets
    // no leave event.
    const bool hovered = hovered_ && rect().contains(mapFromGlobal(QCursor::pos()));
    if (isEnabled() && (hovered || hasFocus())) {
        painter.setOpacity(1);
        painter.setPen(QPen(QColor(0xc9, 0xa2, 0x4a), 1.2));
        painter.setBrush(hovered ? QColor(255, 255, 255, 40) : Qt::transparent);
        painter.drawRoundedRect(QRectF(rect()).adjusted(0.6, 0.6, -0.6, -0.6), 3, 3);
    }
}

void ImageButton::enterEvent(QEnterEvent* event) {
    hovered_ = true;
    update();
    QAbstractButton::enterEvent(event);
}

void ImageButton::leaveEvent(QEvent* event) {
    hovered_ = false;
    update();
    QAbstractButton::leaveEvent(event);
}

} // namespace velisar
