#include "orvanta/shell/picture_box.h"

#include "common/exposed_control.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionFocusRect>

namespace orvanta {

PictureBox::PictureBox(QWidget* parent) : QFrame(parent), backColor_(palette().window().color()) {
    setMouseTracking(true);
    setFrameStyle(QFrame::NoFrame);
}

void PictureBox::actAsButton(const QString& accessibleName, QAccessible::Role role) {
    actsAsButton_ = true;
    setFocusPolicy(Qt::TabFocus);
    common::exposeAs(this, role, accessibleName);
}

void PictureBox::setBorderStyle(int style) {
    borderStyle_ = style == 0 ? 0 : 1;
    if (borderStyle_ == 0) {
        setFrameStyle(QFrame::NoFrame);
    } else {
        setFrameStyle(QFrame::Box | QFrame::Plain);
        setLineWidth(1);
    }
    update();
}

void PictureBox::setBackColor(const QColor& color) {
    backColor_ = color;
    fitCanvas();
    canvas_.fill(backColor_);
    update();
}

const QPixmap& PictureBox::canvas() const {
    fitCanvas();
    return canvas_;
}

QPixmap& PictureBox::canvas() {
    fitCanvas();
    return canvas_;
}

void PictureBox::fitCanvas() const {
    const QSize wanted = size().expandedTo(QSize(1, 1));
    // As many device pixels as the screen shows the box with, so that the
    // sharp partners of the pictures painted on it stay sharp.
    const qreal ratio = devicePixelRatioF();
    if (!canvas_.isNull() && canvas_.deviceIndependentSize() == QSizeF(wanted) &&
        canvas_.devicePixelRatio() == ratio)
        return;
    // A larger box shows its back colour where nothing was painted yet.
    QPixmap fitted(QSizeF(QSizeF(wanted) * ratio).toSize());
    fitted.setDevicePixelRatio(ratio);
    fitted.fill(backColor_);
    if (!canvas_.isNull()) {
        QPainter painter(&fitted);
        painter.drawPixmap(0, 0, canvas_);
    }
    canvas_ = fitted;
}

void PictureBox::paintEvent(QPaintEvent* event) {
    {
        QPainter painter(this);
        painter.drawPixmap(0, 0, canvas());
        // The focus is drawn over the picture, never into it: the canvas
        // keeps only what the program painted.
        if (actsAsButton_ && hasFocus()) {
            QStyleOptionFocusRect focus;
            focus.initFrom(this);
            focus.rect = rect().adjusted(2, 2, -2, -2);
            style()->drawPrimitive(QStyle::PE_FrameFocusRect, &focus, &painter, this);
        }
    }
    QFrame::paintEvent(event);
}

void PictureBox::resizeEvent(QResizeEvent* event) {
    fitCanvas();
    QFrame::resizeEvent(event);
}

// Moves and clicks stop at the box: the box it lies on must not take a move
// over a button for a move over its own background.
void PictureBox::mouseMoveEvent(QMouseEvent* event) {
    emit mouseMoved();
    event->accept();
}

void PictureBox::mousePressEvent(QMouseEvent* event) {
    event->accept();
}

void PictureBox::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        emit clicked();
    event->accept();
}

void PictureBox::keyPressEvent(QKeyEvent* event) {
    const bool press = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter ||
                       event->key() == Qt::Key_Space;
    if (!actsAsButton_ || !press || event->modifiers() & ~Qt::KeypadModifier) {
        QFrame::keyPressEvent(event);
        return;
    }
    if (!event->isAutoRepeat())
        emit clicked();
    event->accept();
}

} // namespace orvanta
